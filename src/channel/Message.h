#ifndef Message_h
#define Message_h

// A view of a caller's byte buffer, so that text and raw bytes travel through a Channel like an
// ID or a Vector. The Message neither copies nor frees the buffer.
class Message {
  public:
    Message(char *data, int length);
    virtual ~Message() = default;

    // Copies endLoc - startLoc bytes of data into positions startLoc .. endLoc-1.
    // Needs 0 <= startLoc < endLoc <= length; anything else is refused with -1.
    virtual int putData(char *data, int startLoc, int endLoc);
    virtual const char *getData() const { return data; }
    virtual int getSize() const { return length; }

  private:
    int length;
    char *data;
};

#endif
