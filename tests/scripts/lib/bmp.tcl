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

# Text is DejaVu Sans Mono at 13 pixels: each character a cell 8 pixels wide from the pen
# position, reaching 3 rows below the baseline and 11 above it (the baseline row included).
set bmpCellWidth 8
set bmpCellBelow 3
set bmpCellAbove 11

# The pixels of the block [x0, x1] x [y0, y1] as a string, row by row from the top: '#' black,
# '.' white, '?' anything else.
proc bmpBlock {img x0 y0 x1 y1} {
    set s ""
    for {set y $y1} {$y >= $y0} {incr y -1} {
        for {set x $x0} {$x <= $x1} {incr x} {
            set p [bmpPixel $img $x $y]
            append s [expr {$p eq {255 255 255} ? "." : ($p eq {0 0 0} ? "#" : "?")}]
        }
        append s "\n"
    }
    return $s
}

# The cell of the character drawn with its pen at pixel (x, y) on the baseline.
proc bmpCell {img x y} {
    global bmpCellWidth bmpCellBelow bmpCellAbove
    return [bmpBlock $img $x [expr {$y - $bmpCellBelow}] [expr {$x + $bmpCellWidth - 1}] [expr {$y + $bmpCellAbove - 1}]]
}

# Empty when `text` is drawn with its baseline's left end at pixel (x, y): each character's
# cell (8 pixels on from the last) is black ink on white, with ink unless the character is a
# blank, the same character gives the same cell and different ones different cells; with
# `ring` the band of `ring` pixels around the text's box is white too. Else the first fault.
proc bmpTextMismatch {img x y text {ring 0}} {
    global bmpCellWidth bmpCellBelow bmpCellAbove
    set cells [dict create]
    set cx $x
    foreach ch [split $text ""] {
        set cell [bmpCell $img $cx $y]
        if {[string first "?" $cell] >= 0} { return "'$ch' at $cx: a pixel neither black nor white" }
        if {$ch ne " " && [string first "#" $cell] < 0} { return "'$ch' at $cx: no ink" }
        dict for {other seen} $cells {
            if {($other eq $ch) != ($seen eq $cell)} {
                return "'$ch' at $cx and '$other': [expr {$other eq $ch ? {the same character differs} : {different characters look the same}}]"
            }
        }
        dict set cells $ch $cell
        incr cx $bmpCellWidth
    }
    if {$ring > 0} {
        set x0 [expr {$x - $ring}]
        set x1 [expr {$cx - 1 + $ring}]
        set y0 [expr {$y - $bmpCellBelow - $ring}]
        set y1 [expr {$y + $bmpCellAbove - 1 + $ring}]
        for {set px $x0} {$px <= $x1} {incr px} {
            for {set py $y0} {$py <= $y1} {incr py} {
                if {$px >= $x && $px < $cx && $py > $y0 + $ring - 1 && $py < $y1 - $ring + 1} continue
                if {[bmpPixel $img $px $py] ne {255 255 255}} { return "ink outside the text at ($px, $py)" }
            }
        }
    }
    return ""
}
