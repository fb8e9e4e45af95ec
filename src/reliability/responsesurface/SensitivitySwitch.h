#ifndef SensitivitySwitch_h
#define SensitivitySwitch_h

// Takes the model's sensitivity computations out of the analyses and puts them back: the
// evaluations of g on a grid need no gradients, so they run without them. The front end that
// owns the sensitivity algorithm implements it.
class SensitivitySwitch {
  public:
    virtual ~SensitivitySwitch() = default;
    virtual void suspend() = 0;
    virtual void resume() = 0;
};

#endif
