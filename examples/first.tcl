# First example: grows into a small frame once the elements exist.
puts "Tremvale example: 6 x 7 = [expr {6*7}]"
