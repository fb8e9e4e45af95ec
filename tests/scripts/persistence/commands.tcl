# The database commands: the file sizes of a small saved model, a second `database` replacing
# the first, and a datastore type from an extension library, loaded once and then taken from
# the list of loaded types.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain db.* other.* ext1.* ext2.*] { file delete $f }

proc runChild {body} {
    set f [open child.tcl w]
    puts $f $body
    puts $f {puts END}
    close $f
    catch {exec $::env(TREMVALE) child.tcl 2>@1} out
    return $out
}

# Three nodes and two elastic beams saved at commit 1 before any pattern, each file a 4-byte
# header and records of a 4-byte tag and the payload: 3 node headers of 14 ints (4 + 3 x 60),
# 2 element records of 15 doubles (4 + 2 x 124), 2 transformations of 12 doubles (4 + 2 x 100),
# one Domain record of 13 ints (4 + 56) and the last database tag (4 + 8).
model basic -ndm 2 -ndf 3
node 1 0.0 0.0; node 2 100.0 0.0; node 3 200.0 0.0
fix 1 1 1 1
geomTransf Linear 1
element elasticBeamColumn 1 1 2 10.0 29000.0 100.0 1
element elasticBeamColumn 2 2 3 10.0 29000.0 100.0 1
database File db
save 1
foreach {name bytes} {
    db.IDs.14.1 184   db.VECs.15.1 252   db.VECs.12.1 204   db.IDs.13.1 60   db.IDs.1.0 12
} {
    checkEqual [file size $name] $bytes "size of $name"
}
set f [open db.MANIFEST]; set manifest [read $f]; close $f
check {[regexp {commit 1\n} $manifest]} "the manifest lists commit 1"
set f [open db.VECs.15.1 rb]; set crc [zlib crc32 [read $f]]; close $f
check {[string first "file VECs.15.1 252 $crc\n" $manifest] >= 0} "the manifest holds length and CRC-32 of db.VECs.15.1"

# a second database command makes a new current store; the first one is no longer written
database File other
save 2
check {[file exists other.IDs.13.2] && ![file exists db.IDs.13.2]} "save 2 went to the second store"
# restoring into the same model from the store it was saved to updates it in place
restore 2
checkEqual [string trim [getNodeTags]] {1 2 3} "nodes after a restore"
# wipe leaves save and restore registered, with no store
wipe
checkError {save 3} "save after wipe"

# an unknown type: the library is looked for again by every command
set out [runChild {
    catch {database Foo a}
    catch {database Foo b}
}]
check {[regexp -all {for database of type:Foovalid database type File} $out] == 2} "two tries for Foo: $out"

# the extension library: opened by the first command only
file copy -force [file join $env(TREMVALE_BINARY_DIR) database-extensions TestStore.so] TestStore.so
set out [runChild {
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 1.0
    database TestStore ext1
    save 4
    database TestStore ext2
    save 5
    restore 5
    puts "nodes [getNodeTags]"
}]
check {[regexp -all {TestStore library loaded} $out] == 1} "the library is loaded once: $out"
check {[string first "nodes 1 2" $out] >= 0} "restore through the loaded type: $out"
check {[file exists ext1.IDs.13.4] && [file exists ext2.IDs.13.5]} "each store written by its command"
puts "commands: sizes, manifest, second store and extension library as expected"
