#ifndef HybridServerChannel_h
#define HybridServerChannel_h

#include <string>

#include "core/Vector.h"

class TCP_Socket;

// The server side of the hybrid-simulation exchange, shared by the elements an outside
// controller drives (Adapter, Actuator, ActuatorCorot). The controller connects, announces 11
// sizes (targets size[0], target forces size[3], measured displacements size[5], measured
// forces size[8], vector length size[10]); then, at each new analysis time, it sends 3 with the
// targets, or 10 (answered with the measured displacements and forces of the last state) and
// then 3; 99 ends the run. size[0] must equal the element's basic DOF count n, size[3], size[5]
// and size[8] must be 0 or n, and the views must fit in size[10] <= 2^24 doubles. A wrong action
// or a lost connection leaves the channel failed.
class HybridServerChannel {
  public:
    HybridServerChannel(const char *className, int tag, int port, int numBasic);
    ~HybridServerChannel();
    HybridServerChannel(const HybridServerChannel &) = delete;
    HybridServerChannel &operator=(const HybridServerChannel &) = delete;

    // Waits for the controller and checks its announcement: 0, -1 (no socket), -2 (no
    // connection), -3 (sizes refused).
    int setup();
    // The exchange of a new analysis time; 0 with the new targets in place, -1 when it failed.
    int exchange();
    bool isRunning() const { return running && !failed; }
    bool hasChannel() const { return theSocket != nullptr; }
    double target(int k) const { return haveTargets ? recvData(1 + k) : 0.0; }
    // Measured displacement and force of basic DOF k, sent at the next action 10.
    void setMeasured(int k, double disp, double force);

  private:
    std::string className;
    int tag, port, n;
    TCP_Socket *theSocket;
    Vector recvData, sendData;
    int dispSize, forceSize;
    bool running, failed, haveTargets;
};

#endif
