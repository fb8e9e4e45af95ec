#ifndef ModelReceive_h
#define ModelReceive_h

// Whether a model is being received (a restore, a rollback, a model sent to another process).
// While it is, the model updates its elements at the received displacements to rebuild what their
// records leave to an update; a law that integrates a trial from its committed state keeps the
// state its record gave instead, since the saved model stood at that state and not at a trial
// from it. Scopes nest.
class ModelReceive {
  public:
    static bool active() { return depth > 0; }

    // Marks a receive for its lifetime.
    class Scope {
      public:
        Scope() { depth++; }
        ~Scope() { depth--; }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };

  private:
    static int depth;
};

#endif
