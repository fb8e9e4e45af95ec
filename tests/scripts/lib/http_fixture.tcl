# A small record-database web server for the record tests, run under tclsh8.6:
#   tclsh8.6 http_fixture.tcl
# It listens on a free loopback port, prints the port on its first output line, answers GET
# requests from the tables below and exits when its standard input closes.
#
# Search pages (by the fault value, which arrives percent-encoded):
#   ""            HVT0001 (site class D, two files), HVT0002 (class C), HVT0003 (class D, one file)
#                 and a result whose identifier is not plain
#   none          no matching records
#   gone          404
#   flaky         the first request is closed without a reply, the second answered like ""
#   strike%20slip HVT0003 only; a raw blank anywhere in the path gets 400
#   many          250 results HVT90000 .. HVT90249, whose record pages list no record files
#   lastgone      HVT0001, HVT0003 and HVT0404, whose record page is not there (404)
#   midgone       HVT0404 (no page), then HVT0001
#   slash         HVT0001 and HVT0005, whose page lists NGA/REC0005_H1 (a name with a slash),
#                 REC0005_H2 and (after them, so not read: two links a page) REC0005_H3
#   noat2         HVT0006, whose page links a record file without .AT2, then REC0006_H2
# Record files: REC0001_H1 = (0, 1, 3, 2, 5) at 0.01; SHORT announces 5 values and has 3;
# ZERO has the step 0.0; NANVAL, INFVAL and HUGEVAL hold a value nan, -inf or 1e999; INFDT and
# TINYDT have the steps inf and 1e-320; EMPTY announces 0 values. Event-station records in these
# forms under /smcat/data/.

set port 0
set flakySeen 0

proc record {lines} { return [join $lines "\n"]\n }

proc page {id class files} {
    set text "<html><body>\nRecord $id\nGeomatrix 3:   $class (site class)\n"
    foreach f $files { append text "<a href=\"/hvt_files/ath/$f.AT2\">$f</a>\n" }
    return "$text</body></html>\n"
}

proc searchReply {ids} {
    global port
    set text "<html><body>\n"
    foreach id $ids { append text "<a href=\"http://127.0.0.1:$port/hvt/data?doi=$id\n\">$id</a>\n" }
    return "$text</body></html>\n"
}

proc answer {path} {
    global flakySeen
    if {[string first " " $path] >= 0} { return [list 400 "400 Bad Request"] }
    if {[regexp {^/hvt/search\?qid=&fault=([^&]*)&} $path -> fault]} {
        switch -- $fault {
            "" { return [list 200 [searchReply {HVT0001 HVT0002 HVT../etc HVT0003}]] }
            none { return [list 200 "<html>No matching records were found</html>\n"] }
            gone { return [list 404 "Page Not Found"] }
            flaky {
                if {[incr flakySeen] == 1} { return close }
                return [list 200 [searchReply {HVT0001 HVT0002 HVT0003}]]
            }
            strike%20slip { return [list 200 [searchReply {HVT0003}]] }
            many {
                set ids {}
                for {set k 0} {$k < 250} {incr k} { lappend ids [format HVT9%04d $k] }
                return [list 200 [searchReply $ids]]
            }
            lastgone { return [list 200 [searchReply {HVT0001 HVT0003 HVT0404}]] }
            midgone { return [list 200 [searchReply {HVT0404 HVT0001}]] }
            slash { return [list 200 [searchReply {HVT0001 HVT0005}]] }
            noat2 { return [list 200 [searchReply {HVT0006}]] }
        }
        return [list 404 "Page Not Found"]
    }
    if {[regexp {^/hvt/data\?doi=HVT9[0-9]{4}$} $path]} { return [list 200 [page [string range $path 14 end] D {}]] }
    switch -- $path {
        /hvt/data?doi=HVT0005 { return [list 200 [page HVT0005 D {NGA/REC0005_H1 REC0005_H2 REC0005_H3}]] }
        /hvt/data?doi=HVT0006 {
            return [list 200 "<html><body>\nGeomatrix 3:   D\n<a href=\"/hvt_files/ath/REC0006_H1.txt\">x</a>\n<a href=\"/hvt_files/ath/REC0006_H2.AT2\">y</a>\n</body></html>\n"]
        }
        /hvt/data?doi=HVT0001 { return [list 200 [page HVT0001 D {REC0001_H1 REC0001_H2}]] }
        /hvt/data?doi=HVT0002 { return [list 200 [page HVT0002 C {REC0002_H1}]] }
        /hvt/data?doi=HVT0003 { return [list 200 [page HVT0003 D {REC0003_H1}]] }
        /hvt_files/ath/REC0001_H1.AT2 { return [list 200 [record {"HVT record" "units g" "points step" "5 0.01" "0 1 3" "2 5"}]] }
        /hvt_files/ath/SHORT.AT2 { return [list 200 [record {a b c "5 0.01" "0 1 3"}]] }
        /hvt_files/ath/ZERO.AT2 { return [list 200 [record {a b c "5 0.0" "0 1 3 2 5"}]] }
        /hvt_files/ath/NANVAL.AT2 { return [list 200 [record {a b c "5 0.01" "0 1 nan 2 5"}]] }
        /hvt_files/ath/INFVAL.AT2 { return [list 200 [record {a b c "5 0.01" "0 1 3 -inf 5"}]] }
        /hvt_files/ath/HUGEVAL.AT2 { return [list 200 [record {a b c "5 0.01" "0 1e999 3 2 5"}]] }
        /hvt_files/ath/INFDT.AT2 { return [list 200 [record {a b c "5 inf" "0 1 3 2 5"}]] }
        /hvt_files/ath/TINYDT.AT2 { return [list 200 [record {a b c "5 1e-320" "0 1 3 2 5"}]] }
        /hvt_files/ath/EMPTY.AT2 { return [list 200 [record {a b c "0 0.01" ""}]] }
        /smcat/data/ath/EV01/ST01.AT2 { return [list 200 [record {"EV01 ST01" "NPTS= 5, DT= 0.01 SEC" "0 1 3 2 5"}]] }
        /smcat/data/ath/EV01/SHORT.AT2 { return [list 200 [record {"NPTS= 9, DT= 0.01 SEC" "0 1 3"}]] }
        /smcat/data/dth/EV01/ZERO.DT2 { return [list 200 [record {"NPTS= 5, DT= 0.0 SEC" "0 1 3 2 5"}]] }
        /smcat/data/ath/EV01/NANVAL.AT2 { return [list 200 [record {"NPTS= 5, DT= 0.01 SEC" "0 1 3 NaN 5"}]] }
        /smcat/data/ath/EV01/INFDT.AT2 { return [list 200 [record {"NPTS= 5, DT= inf SEC" "0 1 3 2 5"}]] }
        /smcat/data/ath/EV01/TINYDT.AT2 { return [list 200 [record {"NPTS= 5, DT= 1e-320 SEC" "0 1 3 2 5"}]] }
        /smcat/data/ath/EV01/EMPTY.AT2 { return [list 200 [record {"NPTS= 0, DT= 0.01 SEC" ""}]] }
    }
    return [list 404 "Page Not Found"]
}

proc readRequest {s} {
    global request
    if {[gets $s line] < 0} {
        if {[eof $s]} { close $s }
        return
    }
    if {![info exists request($s)]} {
        set request($s) [lindex [split $line " "] 1]
        # a raw blank splits the request line into more words: keep the whole path
        if {[llength [split $line " "]] > 3} { set request($s) [join [lrange [split $line " "] 1 end-1] " "] }
        return
    }
    if {$line ne "" && $line ne "\r"} { return }
    set reply [answer $request($s)]
    unset request($s)
    if {$reply eq "close"} { close $s; return }
    lassign $reply status body
    set reason [dict get {200 OK 400 {Bad Request} 404 {Not Found}} $status]
    puts -nonewline $s "HTTP/1.1 $status $reason\r\nContent-Type: text/html\r\nContent-Length: [string length $body]\r\n\r\n$body"
    close $s
}

proc accept {s addr p} {
    fconfigure $s -translation binary -blocking 0 -buffering full
    fileevent $s readable [list readRequest $s]
}

set server [socket -server accept -myaddr 127.0.0.1 0]
set port [lindex [fconfigure $server -sockname] 2]
puts $port
flush stdout
fileevent stdin readable { if {[gets stdin line] < 0 && [eof stdin]} { exit 0 } }
vwait forever
