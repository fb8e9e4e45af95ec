#ifndef ContactFlags_h
#define ContactFlags_h

// The contact state of a contact element with a multiplier node, decided at each commit and held
// through the iterations of the next step:
//   wasInContact = gap closed,  toBeReleased = shouldBeReleased or not inBounds,
//   inContact    = wasInContact and not toBeReleased and inBounds.
// shouldBeReleased is the element's own release test (multiplier in tension), set at each update.
class ContactFlags {
  public:
    bool inContact = false;
    bool wasInContact = false;
    bool toBeReleased = false;
    bool shouldBeReleased = false;
    bool inBounds = false;

    void commit(bool gapClosed, bool pointInBounds) {
        wasInContact = gapClosed;
        inBounds = pointInBounds;
        toBeReleased = shouldBeReleased || !inBounds;
        inContact = wasInContact && !toBeReleased && inBounds;
    }

    // The state of a contact that starts closed (gap closed and point in bounds) or open.
    void start(bool closed) {
        inContact = wasInContact = inBounds = closed;
        toBeReleased = shouldBeReleased = false;
    }
};

#endif
