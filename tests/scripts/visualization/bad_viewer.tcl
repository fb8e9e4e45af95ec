# Viewer commands: wrong counts, bad numbers and refused settings give their message and a Tcl
# error, and the run goes on; once the viewer is gone they do nothing and succeed.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc readFile {name} {
    set f [open $name r]; set text [read $f]; close $f
    return $text
}
logFile messages.log

model basic -ndm 2 -ndf 2
node 1 0 0; node 2 10 4
recorder display Bad 0 0 40 30 -wipe

set cases {
    {vrp 1 2}                   "WARNING args incorrect - vrp xloc yloc zloc \n"
    {vrp 1 b 3}                 "WARNING invalid y_loc - vrp x_loc y_loc z_loc\n"
    {vpn 0 0}                   "WARNING args incorrect - vpn xdirn ydirn zdirn \n"
    {vpn a 0 1}                 "WARNING invalid x_dirn - vpn x_dirn y_dirn z_dirn\n"
    {vup 0 1 z}                 "WARNING invalid z_dirn - vup x_dirn y_dirn z_dirn\n"
    {prp 1}                     "WARNING args incorrect - cop xloc yloc zloc \n"
    {prp 1 2 q}                 "WARNING invalid z_loc - cop x_loc y_loc z_loc\n"
    {viewWindow -1 1 -1}        "WARNING args incorrect - prp uMin uMax vMin vMax \n"
    {viewWindow -1 1 -1 top}    "WARNING invalid vMin - vup uMin uMax vMin vMax\n"
    {viewWindow 1 -1 -1 1}      "OpenGLRenderer::setViewWindow() - invalid window 1 -1 -1 1\n"
    {port -1 x -1 1}            "WARNING invalid uMax - vup uMin uMax vMin vMax\n"
    {port -2 1 -1 1}            "OpenGLRenderer::setPortWindow() - bounds invalid -2 1 -1 1\n"
    {plane 1}                   "WARNING args incorrect - dist near far \n"
    {plane n 1}                 "WARNING invalid near - vup near far\n"
    {plane -10 10}              "OpenGLRenderer::setClippingPlanes() - invalid planes-10 10\n"
    {projection}                "WARNING args incorrect - projection modeID \n"
    {fill}                      "WARNING args incorrect - fill modeID \n"
    {display x 1.0}             "WARNING invalid displayMode - display displayMode displayFact\n"
    {display 1 f}               "WARNING invalid displayFact - display displayMode displayFact\n"
    {display x 0 1.0}           "WARNING invalid displayMode - display eleFlag nodeFlag displayFact\n"
    {display 1 0 f}             "WARNING invalid displayMode - display eleFlag nodeFlahg displayFact\n"
    {display 1}                 "WARNING args incorrect - display eleMode <nodeMode> fact\n"
    {saveImage -file}           "WARNING args incorrect - saveImage -image imageName? -file fileName?\n"
    {saveImage -name x}         "WARNING invalid option: -name - saveImage -image imageName? -file fileName?\n"
    {saveImage -image Bad}      "WARNING saveImage - need a fileName\n"
    {saveImage -image None -file x} "Renderer::saveImage - no renderer with title: None found\n"
    {display 1 0 1.0}           "View::update() - VUV X VPN cannot have zero length\n"
}
foreach {cmd message} $cases {
    set before [string length [readFile messages.log]]
    checkError $cmd "'$cmd' fails"
    set said [string range [readFile messages.log] $before end]
    check {[string first $message $said] >= 0} "message of '$cmd': '$message' not in '$said'"
}
# Save failures write to the standard error channel directly, not to the log.
checkError {saveImage -file ""} "an empty image name"
checkError {saveImage -file no/such/dir/x} "an unopenable image file"
# Words that name no projection or fill mode change nothing and succeed.
checkEqual [catch {projection PERSPECTIVE}] 0 "unknown projection word"
checkEqual [catch {fill dots}] 0 "unknown fill word"
check {![file exists x.BMP] && ![file exists .BMP]} "no image from a refused save"

# A view set up once draws; the same commands then succeed.
vup 0 1 0; vpn 0 0 1
checkEqual [catch {display 1 -1 1.0}] 0 "display with a view"
checkEqual [catch {saveImage -file ok}] 0 "saveImage"
check {[file exists ok.BMP]} "ok.BMP written"

# wipe deletes the viewer with the Domain: the commands are still there and do nothing.
wipe
foreach cmd {{vrp 0 0 0} {vpn x} {viewWindow} {display 1 2 3 4 5} {clearImage} {port 9 9 9 9}
             {display 1 0 1.0} {saveImage -file after}} {
    checkEqual [catch $cmd] 0 "'$cmd' after wipe succeeds"
}
check {![file exists after.BMP]} "nothing saved after wipe"
