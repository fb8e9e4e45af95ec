# Wrong words for defaultUnits and metaData: the message, a Tcl error, and nothing set.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

foreach {words pattern} {
    {-force kN -length km -time sec}  "*unknown length type*"
    {-force kg -length m -time sec}   "*unknown force type*"
    {-force kN -length m -time hour}  "*unknown time type*"
    {-force kN -length m}             "*missing a unit type*"
    {-force kN -length m -force N}    "*missing a unit type*"
    {-force kN -size m -time sec}     "*unrecognized unit: -size*"
    {}                                "*missing a unit type*"
} {
    set msg [checkError {defaultUnits {*}$words} "defaultUnits $words"]
    check {[string match $pattern $msg]} "message for {$words}: $msg"
    check {![info exists m] && ![info exists in] && ![info exists sec]} "nothing set by {$words}"
}

checkError {metaData} "metaData without words"
# unknown words are reported and skipped; an option without its value is ignored
checkEqual [metaData -bogus -other -title] "" "metaData with unknown words succeeds"

checkError {convertBinaryToText onlyOne} "convertBinaryToText with one word"
checkError {convertTextToBinary} "convertTextToBinary without words"
set msg [checkError {convertBinaryToText no-such-file.bin out.txt} "missing input"]
check {[file exists out.txt] && [file size out.txt] == 0} "output created empty"
checkError {convertTextToBinary no-such-file.txt out.bin} "missing text input"
# a name that opens but cannot be read (a directory) is an error of the command, not of the process
file mkdir aDirectory
checkError {convertBinaryToText aDirectory out.txt} "a directory as binary input"
checkError {convertTextToBinary aDirectory out.bin} "a directory as text input"
