# Binary record files: 8 n native doubles and a 0x0A per record; text rows and back lose nothing.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join [file dirname [info script]] data run.tcl]

proc bytes {name} {
    set f [open $name rb]
    set b [read $f]
    close $f
    return $b
}

# "1.5 -2\n3 4 5\n": 8*2+1 + 8*3+1 = 42 bytes; 1.5 is 00 00 00 00 00 00 F8 3F.
writeFile t.txt "1.5 -2\n3 4 5\n"
convertTextToBinary t.txt t.bin
set b [bytes t.bin]
checkEqual [string length $b] 42 "binary size"
binary scan $b H16 first
checkEqual $first 000000000000f83f "bytes of 1.5"
checkEqual [string index $b 16] "\n" "record end after the first record"
checkEqual [string index $b 41] "\n" "record end after the second record"
convertBinaryToText t.bin back.txt
checkEqual [readFile back.txt] "1.5 -2 \n3 4 5 \n" "text rows"

# Tabs and runs of blanks separate values; lines without values write nothing.
writeFile tabs.txt "7\t8\n\n   \n  9    10  \n"
convertTextToBinary tabs.txt tabs.bin
checkEqual [string length [bytes tabs.bin]] 34 "two records of two values"
convertBinaryToText tabs.bin tabs.back
checkEqual [readFile tabs.back] "7 8 \n9 10 \n" "tab-separated values kept"

# Values whose bytes hold 0x0A keep their record framing: 1.0000000000000022 is 0x3FF000000000000A,
# its first byte in file order is 0x0A. Records of one length (as a recorder writes them) are
# framed as written; binary -> text -> binary is byte-identical, every value written exactly.
proc writeRecords {name records} {
    set f [open $name wb]
    foreach r $records {
        puts -nonewline $f [binary format q* $r]
        puts -nonewline $f "\n"
    }
    close $f
}
set X 1.0000000000000022
writeRecords tricky.bin [list [list $X 0.1 2] [list 0.1 $X -3.3e-300] [list 2.0 1 $X] [list $X $X $X]]
convertBinaryToText tricky.bin tricky.txt
checkEqual [readFile tricky.txt] \
    "$X 0.1 2 \n0.1 $X -3.3e-300 \n2 1 $X \n$X $X $X \n" "records of one length framed as written"
convertTextToBinary tricky.txt tricky2.bin
checkEqual [bytes tricky2.bin] [bytes tricky.bin] "byte-identical round trip"

# Mixed lengths: the reading with plausible values is taken, and the bytes come back unchanged.
writeRecords mixed.bin [list [list $X] [list 0.1 $X -3.3e-300] [list 2.0 $X] {5} [list $X 7 $X 8 9]]
convertBinaryToText mixed.bin mixed.txt
checkEqual [readFile mixed.txt] "$X \n0.1 $X -3.3e-300 \n2 $X \n5 \n$X 7 $X 8 9 \n" "mixed lengths framed as written"
convertTextToBinary mixed.txt mixed2.bin
checkEqual [bytes mixed2.bin] [bytes mixed.bin] "byte-identical round trip, mixed lengths"

# NaNs keep sign and payload, infinities and signed zeros survive.
set f [open nan.bin wb]
puts -nonewline $f [binary format w* {0x7ff4000000000001 0xfff8000000000abc 0x7ff0000000000000 0x8000000000000000}]
puts -nonewline $f "\n"
close $f
convertBinaryToText nan.bin nan.txt
convertTextToBinary nan.txt nan2.bin
checkEqual [bytes nan2.bin] [bytes nan.bin] "NaN payloads, infinity and -0 kept"

# Long tokens are read whole.
writeFile long.txt "[string repeat 0 200]1.25 2\n"
convertTextToBinary long.txt long.bin
convertBinaryToText long.bin long.back
checkEqual [readFile long.back] "1.25 2 \n" "token of 205 characters"

# A file that is not a sequence of whole records is reported as an error.
writeFile cut.bin "\x00\x00\x00"
checkError {convertBinaryToText cut.bin cut.txt} "truncated binary file"
