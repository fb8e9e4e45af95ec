#ifndef Patch_h
#define Patch_h

class Cell;
class TVL_Stream;

// A region of one material in the section plane, divided into cells (each becomes a fiber).
class Patch {
  public:
    virtual ~Patch() = default;
    virtual void setMaterialID(int matID) = 0;
    virtual int getMaterialID() const = 0;
    virtual int getNumCells() const = 0;
    // New array of getNumCells() new cells owned by the caller, or null for non-positive divisions.
    virtual Cell **getCells() const = 0;
    virtual Patch *getCopy() const = 0;
    virtual void Print(TVL_Stream &s, int flag = 0) const = 0;
};

#endif
