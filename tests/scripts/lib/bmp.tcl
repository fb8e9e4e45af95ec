# Reading 24-bit BMP files saved by saveImage: header fields and pixel colours.

# Returns a dict: width, height, size (bfSize), offset (bfOffBits), bits, row (bytes per row),
# data (the whole file as a byte string).
proc bmpRead {fileName} {
    set f [open $fileName rb]
    set data [read $f]
    close $f
    if {[string length $data] < 54} { error "bmpRead: $fileName is too short" }
    binary scan $data a2iu1x4iu1 magic size offset
    binary scan $data x18iu1iu1su1su1 width height planes bits
    if {$magic ne "BM"} { error "bmpRead: $fileName is not a BMP file" }
    set row [expr {((24 * $width + 31) / 32) * 4}]
    return [dict create width $width height $height size $size offset $offset bits $bits planes $planes \
                row $row data $data length [string length $data]]
}

# {r g b} of pixel (x, y), y counted from the bottom row.
proc bmpPixel {img x y} {
    set at [expr {[dict get $img offset] + $y * [dict get $img row] + 3 * $x}]
    binary scan [dict get $img data] x${at}cu1cu1cu1 b g r
    return [list $r $g $b]
}

# True when some pixel of the 3x3 neighbourhood of (x, y) is within tol of {r g b} per channel.
proc bmpNear {img x y rgb {tol 1}} {
    set x [expr {int(round($x))}]
    set y [expr {int(round($y))}]
    for {set dx -1} {$dx <= 1} {incr dx} {
        for {set dy -1} {$dy <= 1} {incr dy} {
            set px [expr {$x + $dx}]
            set py [expr {$y + $dy}]
            if {$px < 0 || $py < 0 || $px >= [dict get $img width] || $py >= [dict get $img height]} continue
            set ok 1
            foreach have [bmpPixel $img $px $py] want $rgb {
                if {abs($have - $want) > $tol} { set ok 0 }
            }
            if {$ok} { return 1 }
        }
    }
    return 0
}

# True when the whole 3x3 neighbourhood of (x, y) is white.
proc bmpWhiteAround {img x y} {
    for {set dx -1} {$dx <= 1} {incr dx} {
        for {set dy -1} {$dy <= 1} {incr dy} {
            if {[bmpPixel $img [expr {$x + $dx}] [expr {$y + $dy}]] ne {255 255 255}} { return 0 }
        }
    }
    return 1
}

# Glyphs of the program's bitmap font used by the tests: 9 rows top first (7 above the baseline
# row, the baseline row last of those, then 2 descender rows), 5 columns, '#' inked.
set bmpGlyphs [dict create \
    1 {..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###. ..... .....} \
    2 {.###. #...# ....# ...#. ..#.. .#... ##### ..... .....} \
    3 {##### ...#. ..#.. ...#. ....# #...# .###. ..... .....} \
    0 {.###. #...# #..## #.#.# ##..# #...# .###. ..... .....} \
    . {..... ..... ..... ..... ..... ..##. ..##. ..... .....} \
    e {..... ..... .###. #...# ##### #.... .###. ..... .....} \
    + {..... ..#.. ..#.. ##### ..#.. ..#.. ..... ..... .....}]

# Empty when `text` is drawn with its baseline's left end at pixel (x, y): every inked pixel
# of each glyph black and every other pixel of its 6 x 9 cell white; else the first mismatch.
proc bmpTextMismatch {img x y text} {
    global bmpGlyphs
    set cx $x
    foreach ch [split $text ""] {
        set rows [dict get $bmpGlyphs $ch]
        for {set r 0} {$r < 9} {incr r} {
            set py [expr {$y + 6 - $r}]
            for {set c 0} {$c < 6} {incr c} {
                set px [expr {$cx + $c}]
                set ink [expr {$c < 5 && [string index [lindex $rows $r] $c] eq "#"}]
                set want [expr {$ink ? {0 0 0} : {255 255 255}}]
                set have [bmpPixel $img $px $py]
                if {$have ne $want} { return "'$ch' pixel ($px, $py) is {$have}, want {$want}" }
            }
        }
        incr cx 6
    }
    return ""
}
