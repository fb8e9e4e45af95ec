# Subdomain A of the decomposed cantilever: beams 1-2, the fixed end, interface node 3.
model basic -ndm 2 -ndf 3
geomTransf Linear 1
node 1 0.0 0.0
node 2 25.0 0.0
node 3 50.0 0.0
fix 1 1 1 1
element elasticBeamColumn 1 1 2 10.0 1000.0 50.0 1
element elasticBeamColumn 2 2 3 10.0 1000.0 50.0 1
serveSubdomain 8101 -node 3
