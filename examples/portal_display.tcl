# A one-bay portal frame drawn off-screen: deformed under a sway load, then in its first mode.
# Columns 3 high, beam 4 long and stiff: the top sways P H^3 / (24 E I) = 0.045.
# With a beam this stiff the first mode is the sway itself: the same shape as the deflection
# under the sway load. Drawn at the same amplitude the two pictures would be the same picture,
# so the mode is drawn at twice the sway of the deformed one (node 2 moves 0.45 against 0.225).
# Run: TREMVALE_RENDER=offscreen tremvale portal_display.tcl  -> portal.BMP, portal_mode1.BMP
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 3; node 3 4 3; node 4 4 0
fix 1 1 1 1; fix 4 1 1 1
mass 2 1 1 0; mass 3 1 1 0
geomTransf Linear 1
element elasticBeamColumn 1 1 2 1e4 1000 10 1
element elasticBeamColumn 2 2 3 1e4 1000 1e6 1
element elasticBeamColumn 3 3 4 1e4 1000 10 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 400 0 0 }

# The viewer: view from +z with y up; the centre, window and depth come from the model's box.
recorder display Portal 0 0 400 300 -wipe
vup 0 1 0
vpn 0 0 1
prp 2 1.5 10

system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 1.0; algorithm Linear; analysis Static
analyze 1
puts "sway of node 2: [nodeDisp 2 1] (0.045 by hand)"

display 1 0 5.0
saveImage -file portal

eigen 1
display -1 0 [expr {0.45 / [nodeEigenvector 2 1 1]}]
saveImage -file portal_mode1
puts "images: portal.BMP, portal_mode1.BMP"
