# Random variables whose parameters, or whose moments, describe no distribution are refused without
# forming a NaN on the way (0/0 in the gamma moments of k = lambda = 0, 0 * Gamma(inf) in a Weibull
# of k = 0, the root of a negative chi-square variance), in a child with invalid operations trapped;
# and a distribution function whose argument underflows (lambda x = 0 of the smallest positive x)
# is 0, not a continued fraction started from 1/0.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) trapped_run.tcl]

trappedRun degenerate {
    model basic -ndm 1 -ndf 1
    reliability
    foreach words {
        {gamma -mean 0 -stdv 0}  {gamma -mean 0 -stdv 1}  {gamma -mean 1 -stdv 0}  {gamma -mean -1 -stdv 1}
        {gamma -parameters 0 0}  {gamma -parameters -1 2}
        {beta -parameters 0 0 0 0}  {beta -parameters 1 1 0 0}
        {type2LargestValue -mean 0 -stdv 1}  {type2LargestValue -parameters 0 0}
        {type3SmallestValue -parameters 0 0 0}
        {weibull -mean 0 -stdv 1}  {weibull -mean 1 -stdv 0}  {weibull -parameters 0 0}  {weibull -parameters 1 5e-324}
        {chiSquare -parameters -1}
    } {
        set why [checkError [list randomVariable 1 {*}$words] "randomVariable $words"]
        check {[string first "needs a finite mean and a positive standard deviation" $why] >= 0} "$words: $why"
    }
    checkEqual [getRVTags] "" "nothing was added"
    randomVariable 1 chiSquare -parameters 800
    checkEqual [getCDF 1 5e-324] 0.0 "F of an argument that halves to 0"
}
