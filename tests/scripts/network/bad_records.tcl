# Refused record requests: each gives its message and a Tcl error, and defines nothing.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) record_fixture.tcl]

# ctest points the record host at a closed port: the fetch fails at once
set r [runChild {
    model basic -ndm 1 -ndf 1
    if {![catch {timeSeries VeskHVTMotion 1 REC0001_H1 2.0}]} { exit 3 }
    if {![catch {searchVeskHVT -soil D}]} { exit 4 }
    if {[catch {timeSeries Linear 1}]} { exit 5 }
}]
checkEqual [dict get $r status] 0 "closed record host: [dict get $r err]"
check {[string first "could not connect to VESK Database" [dict get $r err]] >= 0} "connect message"
check {[string first "ERROR: veskGET - no data" [dict get $r err]] >= 0} "search retried, then no data"

set fixture [startRecordFixture]
set cases {
    {timeSeries VeskHVTMotion 1 SHORT 1.0}                 {VeskHVTMotion - record /hvt_files/ath/SHORT.AT2: 5 values announced, 3 found}
    {timeSeries VeskHVTMotion 1 ZERO 1.0}                  {the time step 0 is not positive}
    {timeSeries VeskHVTMotion 1 NANVAL 1.0}                {record /hvt_files/ath/NANVAL.AT2: value 3 'nan' is not a finite number}
    {timeSeries VeskHVTMotion 1 INFVAL 1.0}                {record /hvt_files/ath/INFVAL.AT2: value 4 '-inf' is not a finite number}
    {timeSeries VeskHVTMotion 1 HUGEVAL 1.0}               {record /hvt_files/ath/HUGEVAL.AT2: value 2 '1e999' is not a finite number}
    {timeSeries VeskHVTMotion 1 INFDT 1.0}                 {the time step inf is not a finite step of normal size}
    {timeSeries VeskHVTMotion 1 TINYDT 1.0}                {the time step 9.99989e-321 is not a finite step of normal size}
    {timeSeries VeskMotion 2 EV01 NANVAL -ACCEL 1.0}       {record /smcat/data/ath/EV01/NANVAL.AT2: value 4 'NaN' is not a finite number}
    {timeSeries VeskMotion 2 EV01 INFDT -ACCEL 1.0}        {the time step inf is not a finite step of normal size}
    {timeSeries VeskMotion 2 EV01 TINYDT -ACCEL 1.0}       {the time step 9.99989e-321 is not a finite step of normal size}
    {timeSeries VeskHVTMotion 1 MISSING 1.0}               {could not connect to VESK Database}
    {timeSeries VeskHVTMotion 1 a/b 1.0}                   {must be a plain name}
    {timeSeries VeskHVTMotion 1 ..x 1.0}                   {must be a plain name}
    {timeSeries VeskHVTMotion 1 %LONG% 1.0}                {WARNING invalid eqMotion for VeskHVTMotion with tag: 1}
    {timeSeries VeskHVTMotion 1}                           {WARNING: invalid num args VeskHVTMotion}
    {timeSeries VeskHVTMotion x REC0001_H1 1.0}            {WARNING invalid series tag in VeskHVTMotion}
    {timeSeries VeskHVTMotion 1 REC0001_H1 two}            {WARNING invalid factor for VeskHVTMotion with tag: 1}
    {timeSeries VeskMotion 2 EV01 SHORT -ACCEL 1.0}        {VeskMotion - record /smcat/data/ath/EV01/SHORT.AT2: 9 values announced, 3 found}
    {timeSeries VeskMotion 2 EV01 ZERO -DISP 1.0}          {the time step 0 is not positive}
    {timeSeries VeskMotion 2 EV01 ST01 -VEL 1.0}           {not a valid type:-VEL (-DISP or -ACCEL requiured)}
    {timeSeries VeskMotion 2 ev st -dt dtVar}              {WARNING invalid facor in VeskMotion Series with tag?}
    {timeSeries VeskMotion 2 ev st}                        {WARNING: invalid num args VeskMotion}
    {searchVeskHVT -fault gone}                            {WARNING searchVeskHVT - the search request failed}
    {searchVeskHVT -fault lastgone}                        {WARNING searchVeskHVT - the record page of HVT0404 could not be fetched}
    {searchVeskHVT -fault midgone}                         {WARNING searchVeskHVT - the record page of HVT0404 could not be fetched}
    {searchVeskHVT -soil}                                  {WARNING searchVeskHVT - option -soil has no value}
    {searchVeskHVT -fault "a\nb"}                          {holds a control character}
    {searchVeskHVT -maxRecords 0}                          {WARNING searchVeskHVT - invalid -maxRecords 0: a whole number from 1 to 100000}
    {searchVeskHVT -soil D -maxRecords x}                  {WARNING searchVeskHVT - invalid -maxRecords x}
    {searchVeskHVT -maxRecords 100001}                     {WARNING searchVeskHVT - invalid -maxRecords 100001}
}
set long [string repeat r 120]
foreach {command message} $cases {
    set command [string map [list %LONG% $long] $command]
    set r [runChild "model basic -ndm 1 -ndf 1\nif {!\[catch {$command}\]} { exit 3 }\nif {\[catch {timeSeries Linear 1}\]} { exit 4 }\nif {\[catch {timeSeries Linear 2}\]} { exit 4 }"]
    checkEqual [dict get $r status] 0 "'$command' refused, nothing defined: [dict get $r err]"
    check {[string first $message [dict get $r err]] >= 0} "message of '$command': [dict get $r err]"
}
close $fixture

# A search page of 250 results: 200 are followed by default, -maxRecords sets the cap, and a cut
# list says so; a page within the cap is followed whole.
set fixture [startRecordFixture]
foreach {options followed cut} {
    {-fault many}                  200 1
    {-fault many -maxRecords 7}    7   1
    {-fault many -maxRecords 250}  250 0
    {-maxRecords 2}                2   1
} {
    set r [runChild "puts \[searchVeskHVT $options\]"]
    checkEqual [dict get $r status] 0 "searchVeskHVT $options: [dict get $r err]"
    checkEqual [regexp -all {VeskHVT - HVT[0-9]+\n} [dict get $r err]] $followed "results followed by searchVeskHVT $options"
    check {[string first "the search lists more than $followed records: only the first $followed followed" \
           [dict get $r err]] >= 0 == $cut} "searchVeskHVT $options says whether the list was cut: [dict get $r err]"
}
set r [runChild {puts [searchVeskHVT -maxRecords 2]}]
checkEqual [string trim [dict get $r out]] "REC0001_H1 REC0001_H2 REC0002_H1" "the names of the two records followed"
close $fixture
