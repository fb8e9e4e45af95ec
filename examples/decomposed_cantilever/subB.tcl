# Subdomain B of the decomposed cantilever: beams 3-4 between interface nodes 3 and 5.
model basic -ndm 2 -ndf 3
geomTransf Linear 1
node 3 50.0 0.0
node 4 75.0 0.0
node 5 100.0 0.0
element elasticBeamColumn 3 3 4 10.0 1000.0 50.0 1
element elasticBeamColumn 4 4 5 10.0 1000.0 50.0 1
serveSubdomain 8102 -node 3 5
