#ifndef ElementLoadList_h
#define ElementLoadList_h

class ElementalLoad;

// Appends a member load and its factor to an element's load list (two parallel arrays of capacity
// `capacity`), growing both by `growth` entries when full.
inline void appendElementLoad(ElementalLoad **&loads, double *&factors, int &count, int &capacity, int growth,
                              ElementalLoad *theLoad, double loadFactor) {
    if (count == capacity) {
        const int newCapacity = capacity + growth;
        ElementalLoad **newLoads = new ElementalLoad *[newCapacity];
        double *newFactors = new double[newCapacity];
        for (int k = 0; k < count; k++) {
            newLoads[k] = loads[k];
            newFactors[k] = factors[k];
        }
        delete[] loads;
        delete[] factors;
        loads = newLoads;
        factors = newFactors;
        capacity = newCapacity;
    }
    loads[count] = theLoad;
    factors[count] = loadFactor;
    count++;
}

#endif
