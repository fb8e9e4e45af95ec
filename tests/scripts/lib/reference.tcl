# The command reference, docs/commands.md, run entry by entry. Every entry (a `###` heading or a
# table row whose first cell names keywords, inside a part marked <!-- family: NAME -->) gives its
# word forms as code spans; the ```tcl block(s) that follow a run of entries, each introduced by a
# line "Examples:" (a fresh program) or "Examples, on the model [`MODEL`](#the-models-of-the-
# examples):", hold the examples of those entries. Each example is checked twice:
#   - its words must follow one of the entry's forms (the forms read as a grammar: a plain word is
#     one value, `-word` stands as written, `a|b` is one of the words, `<...>` may be left out,
#     `(a b | c d)` is one of the word groups, `...` repeats values), so a form and the example
#     written beside it cannot drift apart;
#   - the example runs: each paragraph of a block (lines up to a blank line) is a script of its
#     own, run by the program after the lines of its model (the blocks marked <!-- model: NAME
#     --> at the end of the reference), in a folder of its own. Every command must succeed, except
#     one that a comment line "# fails: PATTERN" precedes: it must fail, with output that matches
#     the glob PATTERN, so that the refusal an entry describes is the refusal the parser gives. A
#     command after "# wrong: PATTERN" shows a mistake: it must fail so, and is no example of its
#     entry's words (it is not held against the forms); after "# warns: PATTERN" it shows a
#     mistake the program passes over with a warning: it must succeed, its output matching.
#     A pattern is matched against the command's own output (what it wrote, then its Tcl
#     result), not the paragraph's. A command that succeeds may write no WARNING unless it is
#     marked "# warns:", so an option passed over or a step that warns is an example that does
#     not work as written; "# gives: PATTERN" before a command says what its result must match,
#     so that an example can show an option taking effect (a value read back).
# Every entry must have at least one example.
#
#   referenceRead file            -> the parsed reference (a dict)
#   referenceCheck ref families   -> the problems (entries without examples, examples that do
#                                    not follow their forms), and the scripts to run
#   referenceRun families         -> reads, checks, runs the scripts and fails with every problem

# The groups of families that the test scripts tests/scripts/reference/<group>.tcl run; every
# family of the reference is in one of them.
set referenceGroups {
    commands {commands {model commands} {database commands} {tester commands} {drawing commands}}
    reliability {{reliability commands} {optimization commands}}
    element {model element}
    uniaxialMaterial {uniaxialMaterial}
    nDMaterial {nDMaterial}
    section {section patch layer beamIntegration geomTransf}
    laws {frictionModel damageModel limitCurve hystereticBackbone yieldSurface_BC ysEvolutionModel
          plasticMaterial cyclicModel}
    loads {timeSeries pattern eleLoad recorder database}
    analysis {constraints numberer system test algorithm integrator analysis}
}

# The code spans of a text.
proc referenceSpans {text} {
    set spans {}
    foreach {- s} [regexp -all -inline {`([^`]*)`} $text] { lappend spans $s }
    return $spans
}

# The cells of a table row "| a | b | c |" (a "\|" inside a cell is no separator).
proc referenceCells {line} {
    set line [string map {\\| \x03} [string trim $line]]
    set cells {}
    foreach c [lrange [split $line |] 1 end-1] { lappend cells [string map {\x03 |} [string trim $c]] }
    return $cells
}

# Reads the reference: its entries (family, keywords, line, forms text, examples group), the
# example blocks (model, line, code) and the models (name -> code).
proc referenceRead {file} {
    set f [open $file r]; set lines [split [read $f] "\n"]; close $f
    set entries {}; set blocks {}; set models {}; set problems {}
    set family ""; set group 0; set lastWasBlock 0
    set heading -1       ;# index in entries of the heading whose text is being read
    set wordsColumn -1   ;# the column of the words in the current table, -1 for none
    set n [llength $lines]
    for {set i 0} {$i < $n} {incr i} {
        set line [lindex $lines $i]
        set number [expr {$i + 1}]
        if {[regexp {^<!-- family: (.*) -->$} $line -> family]} { set heading -1; continue }
        set kind ""
        if {[regexp {^<!-- model: (.*) -->$} $line -> name]} {
            set kind model
        } elseif {$line eq "Examples:"} {
            lassign {examples none} kind name
        } elseif {[regexp {^Examples, on the model \[`([^`]+)`\]\(#the-models-of-the-examples\):$} \
                       $line -> name]} {
            set kind examples
        }
        if {$kind ne ""} {
            incr i
            if {[string trim [lindex $lines $i]] ne "```tcl"} {
                lappend problems "line $number: the $kind line is not followed by a ```tcl block"
                continue
            }
            set code {}
            for {incr i} {$i < $n && [string trim [lindex $lines $i]] ne "```"} {incr i} {
                lappend code [lindex $lines $i]
            }
            set code [join $code "\n"]
            if {$kind eq "model"} {
                set base ""
                regexp {^(\S+) after (\S+)$} $name -> name base
                dict set models $name [dict create base $base code $code line $number]
            } else {
                if {!$lastWasBlock} { incr group }
                lappend blocks [dict create group $group model [string trim $name] \
                    line [expr {$number + 2}] code $code]
                set lastWasBlock 1
            }
            set heading -1
            continue
        }
        if {[string match "#*" $line]} {
            set heading -1
            if {$family ne "" && [string match "### *" $line]} {
                set keys [referenceSpans [string range $line 4 end]]
                if {[llength $keys] > 0} {
                    if {$lastWasBlock} { set lastWasBlock 0 }
                    lappend entries [dict create family $family keys $keys line $number text "" \
                        group [expr {$group + 1}]]
                    set heading [expr {[llength $entries] - 1}]
                }
            }
            continue
        }
        if {[string match "|*" $line]} {
            set cells [referenceCells $line]
            if {[regexp {^-+$} [lindex $cells 0]]} continue
            if {![string match "`*" [lindex $cells 0]]} {
                # a table's header: the column whose title begins with "words"
                set wordsColumn [lsearch -glob $cells words*]
                continue
            }
            if {$family eq ""} continue
            set text [expr {$wordsColumn >= 0 ? [lindex $cells $wordsColumn] : ""}]
            if {$lastWasBlock} { set lastWasBlock 0 }
            lappend entries [dict create family $family keys [referenceSpans [lindex $cells 0]] line $number \
                text $text group [expr {$group + 1}]]
            continue
        }
        if {$heading >= 0} {
            set e [lindex $entries $heading]
            dict append e text "$line\n"
            lset entries $heading $e
        }
    }
    return [dict create entries $entries blocks $blocks models $models problems $problems]
}

# ---- forms -------------------------------------------------------------------------------------

# The word forms of an entry: its code spans that begin with its command word (`element` for the
# element family, the keyword for a command family, ...), a span "... words" continuing the form
# before it, and a braced span "{keyword words}", a definition given in place of a word (a series
# in a pattern), which stands as the form "{} keyword words". Returns a list of token lists.
proc referenceForms {family keys text} {
    set forms {}
    set previous {}
    foreach span [referenceSpans $text] {
        set span [string trim [string map {\\| |} $span]]
        if {[regexp {^\{(.*)\}$} $span -> inner] && [lindex [referenceTokens $inner] 0] in $keys} {
            lappend forms [linsert [referenceTokens $inner] 0 "{}"]
            continue
        }
        set tokens [referenceTokens $span]
        if {[llength $tokens] == 0} continue
        set first [lindex $tokens 0]
        if {$first eq "..." && [llength $previous] > 0 && [llength $tokens] > 1} {
            # the words of the form before, from the first word this one repeats
            set at [lsearch -exact $previous [lindex $tokens 1]]
            if {$at < 0} { set at [referenceHeadSize $family] }
            lappend forms [concat [lrange $previous 0 [expr {$at - 1}]] [lrange $tokens 1 end]]
            continue
        }
        if {[referenceFormStarts $family $keys $tokens]} {
            lappend forms $tokens
            set previous $tokens
        }
    }
    return $forms
}

# How many head words a form of the family has: the command, and the keyword of a type family.
proc referenceHeadSize {family} {
    if {[string match "*commands" $family]} { return 1 }
    if {$family in {eleLoad beamIntegration}} { return 1 }
    return 2
}

# Does a span's token list begin as a form of the entry does?
proc referenceFormStarts {family keys tokens} {
    set first [lindex $tokens 0]
    if {[string match "*commands" $family]} { return [expr {$first in $keys}] }
    if {$family in {eleLoad beamIntegration}} { return [expr {$first in $keys}] }
    return [expr {[llength $tokens] > 1 && [lindex $tokens 1] in $keys}]
}

# Splits a form into tokens: words (a braced {...} or quoted "..." text is one word), with the
# group marks < > ( ) and the group-level bar | as tokens of their own.
proc referenceTokens {form} {
    set raw {}
    set len [string length $form]
    set i 0
    while {$i < $len} {
        set c [string index $form $i]
        if {[string is space $c]} { incr i; continue }
        set start $i
        while {$i < $len && ![string is space [string index $form $i]]} {
            set c [string index $form $i]
            if {$c eq "\{"} {
                set depth 0
                while {$i < $len} {
                    set c [string index $form $i]
                    if {$c eq "\{"} { incr depth } elseif {$c eq "\}"} { incr depth -1; if {$depth == 0} break }
                    incr i
                }
            } elseif {$c eq "\""} {
                set close [string first "\"" $form [expr {$i + 1}]]
                if {$close > 0} { set i $close }
            }
            incr i
        }
        lappend raw [string range $form $start [expr {$i - 1}]]
    }
    set tokens {}
    foreach r $raw {
        if {$r eq "|"} { lappend tokens | ; continue }
        while {[string index $r 0] in {< (}} { lappend tokens [string index $r 0]; set r [string range $r 1 end] }
        set closing {}
        while {[string length $r] > 0 && [string index $r end] in {> )} && ![string match "*\}" $r]} {
            set closing [linsert $closing 0 [string index $r end]]
            set r [string range $r 0 end-1]
        }
        if {$r ne ""} { lappend tokens $r }
        lappend tokens {*}$closing
    }
    return $tokens
}

# ---- matching ----------------------------------------------------------------------------------

proc referenceQuote {word} { regsub -all {[][\\.^$*+?(){}|]} $word {\\&} }

# A value: any word but an option word ("-name"; "-2.5" is a value).
set referenceValue "\x01(?:\[^-\x02\]\[^\x02\]*|-\[^A-Za-z\x02\]\[^\x02\]*|-)?\x02"
set referenceAnyWord "\x01\[^\x02\]*\x02"

proc referenceIsOption {word} { regexp {^-[A-Za-z]} $word }

# The regular expression of a form's tokens from index i up to the close of its group; sets the
# index variable past them. The head's words (the first `head` tokens) stand as written.
proc referenceRegex {tokens iVar head} {
    upvar 1 $iVar i
    global referenceValue referenceAnyWord
    set alternatives {}
    set seq ""
    set n [llength $tokens]
    while {$i < $n} {
        set t [lindex $tokens $i]
        if {$t in {> )}} break
        incr i
        if {$t eq "|"} { lappend alternatives $seq; set seq ""; continue }
        if {$t in {< (}} {
            set inner [referenceRegex $tokens i 0]
            if {[lindex $tokens $i] ne [expr {$t eq "<" ? ">" : ")"}]} {
                error "a group opened by $t is not closed"
            }
            incr i
            append seq "(?:$inner)" [expr {$t eq "<" ? "?" : ""}]
            continue
        }
        # a repeat that ends the form takes any words (options too); one inside takes values
        set atEnd 1
        foreach rest [lrange $tokens $i end] { if {$rest ni {> )}} { set atEnd 0; break } }
        if {$i <= $head} {
            append seq "\x01[referenceQuote $t]\x02"
        } elseif {$t eq "..."} {
            append seq "(?:[expr {$atEnd ? $referenceAnyWord : $referenceValue}])*"
        } elseif {[string match "?*..." $t] && ![string match "\{*" $t]} {
            append seq "(?:[expr {$atEnd ? $referenceAnyWord : $referenceValue}])+"
        } elseif {[string first | $t] >= 0 && ![string match "\{*" $t]} {
            set words {}
            foreach w [split $t |] {
                if {[string match "\{*" $w] || [string match "\"*" $w]} {
                    lappend words "[string range $referenceValue 1 end-1]"
                } else {
                    lappend words [referenceQuote $w]
                }
            }
            append seq "\x01(?:[join $words |])\x02"
        } elseif {[referenceIsOption $t]} {
            append seq "\x01[referenceQuote $t]\x02"
        } else {
            append seq $referenceValue
        }
    }
    lappend alternatives $seq
    return [join $alternatives |]
}

# Does the word list follow the form (a token list)?
proc referenceMatches {form words head} {
    set i 0
    set re [referenceRegex $form i $head]
    if {$i != [llength $form]} { error "an unopened [lindex $form $i] in the form" }
    set text ""
    foreach w $words { append text "\x01$w\x02" }
    return [regexp "^(?:$re)\$" $text]
}

# ---- examples ----------------------------------------------------------------------------------

# The commands of a script, each as {line words}, with the commands of braced words that are
# scripts (a pattern's loads, a section's fibers) after the command that holds them.
proc referenceCommands {code {firstLine 1}} {
    set commands {}
    set piece ""
    set line $firstLine
    set start $firstLine
    foreach l [split $code "\n"] {
        if {$piece eq ""} { set start $line }
        append piece $l "\n"
        incr line
        if {![info complete $piece]} continue
        foreach c [referenceSplit $piece] { lappend commands [list $start $c] }
        set piece ""
    }
    if {[string trim $piece] ne ""} { error "line $start: an incomplete command" }
    set all {}
    foreach c $commands {
        lassign $c at words
        lappend all $c
        foreach w [lrange $words 1 end] {
            if {[string first "\n" $w] >= 0 || [string first ";" $w] >= 0 ||
                (![catch {llength $w} n] && $n > 1 && [regexp {^\s*[A-Za-z]} $w] && [info complete $w])} {
                if {![catch {referenceCommands $w $at} inner]} {
                    foreach ic $inner { lappend all [list $at [lindex $ic 1]] }
                }
            }
        }
    }
    return $all
}

# The commands of a complete piece of script (several on a line split at ";"), as word lists;
# comments are left out.
proc referenceSplit {piece} {
    set commands {}
    set current ""
    foreach part [split $piece ";\n"] {
        append current $part
        if {![info complete $current]} { append current ";" ; continue }
        set t [string trim $current]
        set current ""
        if {$t eq "" || [string match "#*" $t]} continue
        if {[catch {set words [referenceWords $t]}]} continue
        lappend commands $words
    }
    return $commands
}

# A command's words as Tcl reads them (braces and quotes group; [..] and $.. are kept as text).
proc referenceWords {command} {
    set words {}
    set rest [string trim $command]
    while {$rest ne ""} {
        set piece ""
        set len [string length $rest]
        set i 0
        if {[string index $rest 0] eq "\{"} {
            set depth 0
            for {} {$i < $len} {incr i} {
                set c [string index $rest $i]
                if {$c eq "\\"} { incr i; continue }
                if {$c eq "\{"} { incr depth } elseif {$c eq "\}"} { incr depth -1; if {$depth == 0} break }
            }
            set word [string range $rest 1 [expr {$i - 1}]]
            incr i
        } elseif {[string index $rest 0] eq "\""} {
            for {set i 1} {$i < $len} {incr i} {
                set c [string index $rest $i]
                if {$c eq "\\"} { incr i; continue }
                if {$c eq "\""} break
            }
            set word [string range $rest 1 [expr {$i - 1}]]
            incr i
        } else {
            set depth 0
            for {} {$i < $len} {incr i} {
                set c [string index $rest $i]
                if {$c eq "\\"} { incr i; continue }
                if {$c eq "\["} { incr depth } elseif {$c eq "\]"} { incr depth -1 }
                if {$depth == 0 && [string is space $c]} break
            }
            set word [string range $rest 0 [expr {$i - 1}]]
        }
        lappend words $word
        set rest [string trimleft [string range $rest $i end]]
    }
    return $words
}

# The words of an example command that an entry's forms read, or "" when the command is not one
# of the entry's: the whole command (the keyword its first word for a command family; for a type
# family its second, after the command word of the entry's forms), the words from the load type
# after `-type` of an `eleLoad`, the words from the rule word of a beam-column's rule form.
proc referenceExampleWords {family keys words commands} {
    if {[string match "*commands" $family]} {
        return [expr {[lindex $words 0] in $keys ? $words : ""}]
    }
    switch -- $family {
        eleLoad {
            if {[lindex $words 0] ne "eleLoad"} { return "" }
            set at [lsearch -exact $words -type]
            if {$at < 0 || [lindex $words [incr at]] ni $keys} { return "" }
            return [lrange $words $at end]
        }
        beamIntegration {
            if {[lindex $words 0] ne "element" || [lindex $words 6] ni $keys} { return "" }
            return [lrange $words 6 end]
        }
    }
    if {"{}" in $commands && [lindex $words 0] in $keys} { return [linsert $words 0 "{}"] }
    return [expr {[lindex $words 0] in $commands && [lindex $words 1] in $keys ? $words : ""}]
}

# The forms of an entry, those of the entry it names ("the words of `X`") when it has none.
proc referenceEntryForms {ref entry} {
    set family [dict get $entry family]
    set keys [dict get $entry keys]
    set forms [referenceForms $family $keys [dict get $entry text]]
    if {[llength $forms] > 0} { return $forms }
    if {![regexp {[Tt]he words of `([^`]+)`} [dict get $entry text] -> other]} { return {} }
    foreach e [dict get $ref entries] {
        if {[dict get $e family] eq $family && $other in [dict get $e keys]} {
            set head [referenceHeadSize $family]
            set renamed {}
            foreach form [referenceForms $family [dict get $e keys] [dict get $e text]] {
                # the keyword of the form stands for every keyword of this entry
                lset form [expr {$head - 1}] [join $keys |]
                lappend renamed $form
            }
            return $renamed
        }
    }
    return {}
}

# Checks the entries of the families against their examples. Returns {problems scripts count
# examples}: the scripts as {line model code}, the number of entries and of example commands.
proc referenceCheck {ref families} {
    set problems [dict get $ref problems]
    set count 0
    set allExamples 0
    set blocksOf {}
    foreach b [dict get $ref blocks] { dict lappend blocksOf [dict get $b group] $b }
    set scripts {}
    set usedBlocks {}
    foreach entry [dict get $ref entries] {
        set family [dict get $entry family]
        if {$family ni $families} continue
        incr count
        set where "docs/commands.md line [dict get $entry line] ([join [dict get $entry keys] {, }])"
        set group [dict get $entry group]
        set blocks [expr {[dict exists $blocksOf $group] ? [dict get $blocksOf $group] : {}}]
        foreach b $blocks { dict set usedBlocks [dict get $b line] $b }
        set forms [referenceEntryForms $ref $entry]
        if {[llength $forms] == 0} { lappend problems "$where: no word form" ; continue }
        set head [referenceHeadSize $family]
        set commands [lsort -unique [lmap form $forms {lindex $form 0}]]
        set examples 0
        foreach b $blocks {
            foreach c [referenceCommands [referenceWithoutWrong [dict get $b code]] [dict get $b line]] {
                lassign $c line words
                set own [referenceExampleWords $family [dict get $entry keys] $words $commands]
                if {$own eq ""} continue
                incr examples
                set ok 0
                foreach form $forms {
                    # the example's own keyword stands in the form's head
                    set form [lreplace $form 0 [expr {$head - 1}] {*}[lrange $own 0 [expr {$head - 1}]]]
                    if {[catch {referenceMatches $form $own $head} m]} {
                        lappend problems "$where: the form \"[join $form]\" cannot be read: $m"
                        set ok 1
                        break
                    }
                    if {$m} { set ok 1; break }
                }
                if {!$ok} {
                    set known [join [lmap f $forms {join $f}] "\n    "]
                    lappend problems "$where: the example at line $line, \"[join $own]\", follows none of the\
                        forms:\n    $known"
                }
            }
        }
        if {$examples == 0} { lappend problems "$where: no example" }
        incr allExamples $examples
    }
    foreach {line b} $usedBlocks {
        set model [dict get $b model]
        if {$model ne "none" && ![dict exists [dict get $ref models] $model]} {
            lappend problems "docs/commands.md line $line: no model $model"
            continue
        }
        lappend scripts {*}[referenceParagraphs $b]
    }
    return [list $problems $scripts $count $allExamples]
}

# The code with the commands that follow a "# wrong:" line blanked (the lines stay, so that the
# line numbers do).
proc referenceWithoutWrong {code} {
    set out {}
    set blanking 0
    set piece ""
    foreach l [split $code "\n"] {
        if {$blanking} {
            append piece $l "\n"
            lappend out ""
            if {[info complete $piece]} { set blanking 0; set piece "" }
            continue
        }
        if {[regexp {^\s*# (wrong|warns): } $l]} { set blanking 1 }
        lappend out $l
    }
    return [join $out "\n"]
}

# The paragraphs of a block, as scripts {line model code fails}.
proc referenceParagraphs {block} {
    set scripts {}
    set line [dict get $block line]
    set code {}; set first $line
    foreach l [concat [split [dict get $block code] "\n"] {{}}] {
        if {[string trim $l] eq ""} {
            if {[llength $code] > 0} {
                lappend scripts [list $first [dict get $block model] [join $code "\n"]]
            }
            set code {}
            set first [expr {$line + 1}]
        } else {
            lappend code $l
        }
        incr line
    }
    return $scripts
}

# The model's lines (after those of the model it builds on).
proc referenceModelCode {ref name} {
    if {$name eq "none"} { return "" }
    set m [dict get $ref models $name]
    set code [dict get $m code]
    if {[dict get $m base] ne ""} { set code "[referenceModelCode $ref [dict get $m base]]\n$code" }
    return $code
}

# The script that runs a paragraph: the model's lines, then each command of the paragraph under
# a catch that writes "@@ line status" (status 0 or 1) and, for a failure, the message; a command
# marked "# fails" must fail, every other must succeed; the run ends with status 3 when one did not.
proc referenceScript {ref script} {
    lassign $script first model code
    set out "proc @@ {line fails script} {\n"
    append out "    set rc \[catch {uplevel #0 \$script} msg\]\n"
    append out "    puts \"@@ \$line \$rc \[string map {\\n { }} \$msg\]\"; flush stdout\n"
    append out "    if {\$rc != 0 && !\$fails || \$rc == 0 && \$fails} { set ::referenceWrong 1 }\n}\n"
    append out "set ::referenceWrong 0\n"
    append out [referenceModelCode $ref $model] "\n"
    # what the model's lines write is theirs, not the first command's
    append out "puts @@model; flush stdout\n"
    set piece ""; set line $first; set start $first; set fails 0
    foreach l [split $code "\n"] {
        if {$piece eq ""} {
            set start $line
            if {[regexp {^\s*# (fails|wrong): } $l]} { set fails 1; incr line; continue }
            if {[regexp {^\s*#} $l]} { incr line; continue }
        }
        append piece $l "\n"
        incr line
        if {![info complete $piece]} continue
        append out "@@ $start $fails [list $piece]\n"
        set piece ""; set fails 0
    }
    append out "if {\$::referenceWrong} { exit 3 }\n"
    return $out
}

# The "# fails:", "# wrong:", "# warns:" and "# gives:" lines of a paragraph: {line pattern kind}
# of the command each precedes, kind "fails" (also for "wrong"), "warns" (it must succeed with
# the pattern in its output) or "gives" (it must succeed with a result that matches).
proc referenceFailPatterns {script} {
    lassign $script first model code
    set patterns {}
    set line $first
    set pending {}
    foreach l [split $code "\n"] {
        if {[regexp {^\s*# (fails|wrong|warns|gives): (.*)$} $l -> kind p]} {
            lappend pending [list $p [expr {$kind eq "wrong" ? "fails" : $kind}]]
        } elseif {[llength $pending] > 0 && ![regexp {^\s*#} $l]} {
            foreach one $pending { lappend patterns [list $line {*}$one] }
            set pending {}
        }
        incr line
    }
    return $patterns
}

# The output of each command of a run, by its line: what it wrote after the command before it,
# then its result (the "@@ line status result" lines of the script).
proc referenceCommandOutputs {output} {
    set outputs {}
    set written ""
    foreach l [split $output "\n"] {
        if {[regexp {^@@ (\d+) (\d) ?(.*)$} $l -> line rc msg]} {
            dict set outputs $line "$written$msg"
            set written ""
        } elseif {$l eq "@@model"} {
            dict set outputs model $written
            set written ""
        } else {
            append written $l "\n"
        }
    }
    return $outputs
}

# Runs the scripts, a few processes at a time, each in a folder of its own; returns the problems.
proc referenceRunScripts {ref scripts {parallel 3}} {
    global referenceDone referencePipes
    # the hybrid-simulation servers wait for a peer that never comes: a short wait suffices
    set ::env(TREMVALE_NET_TIMEOUT) 1
    set problems {}
    set referenceDone 0
    array set referencePipes {}
    set queue $scripts
    set running 0
    set index 0
    set results {}
    while {[llength $queue] > 0 || $running > 0} {
        while {$running < $parallel && [llength $queue] > 0} {
            set s [lindex $queue 0]
            set queue [lrange $queue 1 end]
            incr index
            set dir [file join [pwd] reference-[lindex $s 0]]
            file delete -force $dir
            file mkdir $dir
            set file [file join $dir example.tcl]
            set f [open $file w]; puts -nonewline $f [referenceScript $ref $s]; close $f
            set here [pwd]
            cd $dir
            set pipe [open [list | $::env(TREMVALE) $file 2>@1] r]
            cd $here
            fconfigure $pipe -blocking 0
            set referencePipes($pipe) [list $s ""]
            fileevent $pipe readable [list referenceReadPipe $pipe]
            incr running
        }
        vwait referenceDone
        foreach pipe [array names referencePipes] {
            lassign $referencePipes($pipe) s output done
            if {$done eq ""} continue
            unset referencePipes($pipe)
            incr running -1
            lappend problems {*}[referenceJudge $s $output $done]
        }
    }
    return $problems
}

proc referenceReadPipe {pipe} {
    global referencePipes referenceDone
    lassign $referencePipes($pipe) s output
    append output [read $pipe]
    if {[eof $pipe]} {
        fconfigure $pipe -blocking 1
        set status 0
        if {[catch {close $pipe} msg opts]} {
            set code [dict get $opts -errorcode]
            set status [expr {[lindex $code 0] eq "CHILDSTATUS" ? [lindex $code 2] : 99}]
        }
        set referencePipes($pipe) [list $s $output "status $status"]
        incr referenceDone
        return
    }
    set referencePipes($pipe) [list $s $output]
}

# The problems of one script's run: a command that did not do as its example says, a model that
# did not build, a script that did not run to its end.
proc referenceJudge {script output done} {
    lassign $script first model code
    set status [lindex $done 1]
    set where "docs/commands.md line $first (model $model)"
    set ran {}
    foreach l [split $output "\n"] {
        if {[regexp {^@@ (\d+) (\d) ?(.*)$} $l -> line rc msg]} { dict set ran $line [list $rc $msg] }
    }
    set problems {}
    set fails [referenceFailPatterns $script]
    set own [referenceCommandOutputs $output]
    foreach fp $fails {
        lassign $fp line pattern kind
        if {![dict exists $ran $line]} continue
        lassign [dict get $ran $line] rc msg
        set mine [dict get $own $line]
        switch -- $kind {
            warns {
                if {$rc != 0} {
                    lappend problems "$where: the command at line $line failed, the entry says it warns ($pattern)"
                } elseif {![string match $pattern $mine]} {
                    lappend problems "$where: the command at line $line did not warn \"$pattern\":\n$mine"
                }
            }
            gives {
                if {$rc != 0} {
                    lappend problems "$where: the command at line $line failed, the entry says it gives $pattern:\n$mine"
                } elseif {![string match $pattern $msg]} {
                    lappend problems "$where: the command at line $line gave \"$msg\", the entry says \"$pattern\""
                }
            }
            default {
                if {$rc == 0} {
                    lappend problems "$where: the command at line $line succeeded, the entry says it fails ($pattern)"
                } elseif {![string match $pattern $mine]} {
                    lappend problems "$where: the command at line $line failed, but not with \"$pattern\":\n$mine"
                }
            }
        }
    }
    # a command that succeeds without its warning marked has not done what its example shows
    if {[dict exists $own model] && [string match "*WARNING*" [dict get $own model]]} {
        lappend problems "$where: the model $model wrote a warning:\n[dict get $own model]"
    }
    set warned [lmap fp $fails {expr {[lindex $fp 2] eq "warns" ? [lindex $fp 0] : ""}}]
    dict for {line r} $ran {
        lassign $r rc msg
        if {$rc == 0 && $line ni $warned && [string match "*WARNING*" [dict get $own $line]]} {
            lappend problems "$where: the command at line $line succeeded with a warning the entry does not\
                show (mark it \"# warns: ...\", or mend it):\n[dict get $own $line]"
        }
    }
    if {$status == 3} {
        set failed {}
        foreach {line r} $ran {
            lassign $r rc msg
            set marked [lmap fp $fails {expr {[lindex $fp 2] eq "fails" ? [lindex $fp 0] : ""}}]
            if {$rc != 0 && $line ni $marked} { lappend failed $line }
        }
        if {[llength $failed] > 0} {
            lappend problems "$where: the commands at lines [join $failed {, }] failed:\n$output"
        }
    } elseif {$status != 0} {
        # an `exit` example ends the run with its own status
        if {![regexp {(?:^|\n)\s*(?:exit|quit)\s+(\d+)\s*$} $code -> want] || $want != $status} {
            lappend problems "$where: the script ended with status $status:\n$output"
        }
    }
    set commands 0
    foreach l [split $code "\n"] { if {[regexp {^\s*[^#\s]} $l]} { incr commands } }
    set exits [regexp {(?:^|\n)\s*(?:exit|quit)\M} $code]
    if {$status == 0 && [dict size $ran] == 0 && $commands > 0 && !$exits} {
        lappend problems "$where: no command ran:\n$output"
    }
    return $problems
}

# The reference's path, read.
proc referenceLoad {} {
    set path [file normalize [file join $::env(TREMVALE_TEST_LIB) .. .. .. docs commands.md]]
    return [referenceRead $path]
}

# Checks and runs the entries of a group of families; fails with every problem found.
proc referenceRun {group} {
    global referenceGroups
    set ref [referenceLoad]
    set families [dict get $referenceGroups $group]
    lassign [referenceCheck $ref $families] problems scripts count examples
    lappend problems {*}[referenceRunScripts $ref $scripts]
    puts "docs/commands.md, [join $families {, }]: $count entries, $examples examples in\
        [llength $scripts] scripts"
    if {[llength $problems] > 0} {
        puts stderr [join $problems "\n"]
        error "[llength $problems] problems in docs/commands.md ([join $families {, }])"
    }
}
