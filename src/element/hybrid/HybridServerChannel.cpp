/*
 * Carries an element's targets in and its measurements out over one socket. setup has to succeed
 * first: it sizes both buffers from the controller's announcement and sets running. Each exchange
 * then reads the next targets, while setMeasured fills the reply that a later exchange sends.
 * Nothing clears failed once it is set, so after an error every further exchange returns -1 at
 * once.
 */
#include "element/hybrid/HybridServerChannel.h"

#include <cstring>

#include "channel/socket/TCP_Socket.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "element/hybrid/HybridRunEnd.h"

HybridServerChannel::HybridServerChannel(const char *name, int theTag, int thePort, int numBasic)
    : className(name), tag(theTag), port(thePort), n(numBasic), theSocket(nullptr), dispSize(0), forceSize(0),
      running(false), failed(false), haveTargets(false) {}

HybridServerChannel::~HybridServerChannel() { delete theSocket; }

int HybridServerChannel::setup() {
    const char *name = className.c_str();
    if (port < 0 || port > 65535) {
        errorStream << name << "::setupConnection() - " << "could not create channel\n";
        failed = true;
        return -1;
    }
    theSocket = new TCP_Socket(static_cast<unsigned>(port), false, 1);
    char *address = theSocket->getAddressText();
    errorStream << "\nChannel successfully created: " << address << "\n"
                << "Waiting for Quellmarch experimental control...\n";
    delete[] address;
    if (theSocket->setUpConnection() != 0) {
        errorStream << name << "::setupConnection() - " << "failed to setup connection\n";
        failed = true;
        return -2;
    }
    ID sizes(11);
    if (theSocket->recvID(0, 0, sizes) != 0) {
        errorStream << name << "::setupConnection() - " << "failed to setup connection\n";
        failed = true;
        return -2;
    }
    const int size10 = sizes(10);
    auto zeroOrN = [this](int s) { return s == 0 || s == n; };
    // Slot 0 of a received vector is the action, hence the 1 in the first sum. With n = 2 and all
    // four sizes 2, the way in needs 1 + 2 + 2 = 5 slots and the way out 2 + 2 = 4, so size10 must
    // be at least 5.
    bool fits = sizes(0) == n && zeroOrN(sizes(3)) && zeroOrN(sizes(5)) && zeroOrN(sizes(8)) && size10 >= 1 &&
                size10 <= (1 << 24) && 1 + sizes(0) + sizes(3) <= size10 && sizes(5) + sizes(8) <= size10;
    if (!fits) {
        if (className == "Adapter")
            errorStream << "Adapter::Adapter() - wrong data sizes != " << n << " received\n";
        else
            errorStream << name << "::setupConnection() - " << "wrong data sizes > 1 received\n";
        failed = true;
        return -3;
    }
    dispSize = sizes(5);
    forceSize = sizes(8);
    recvData = Vector(size10);
    sendData = Vector(size10);
    errorStream << "\n" << name << " element " << tag << " now running...\n";
    running = true;
    return 0;
}

int HybridServerChannel::exchange() {
    if (!isRunning())
        return -1;
    if (theSocket->recvVector(0, 0, recvData) != 0) {
        failed = true;
        return -1;
    }
    if (recvData(0) == 10.0) {
        // The second receive overwrites the 10 with the next message; another 10 in a row is
        // refused below as a wrong action.
        if (theSocket->sendVector(0, 0, sendData) != 0 || theSocket->recvVector(0, 0, recvData) != 0) {
            failed = true;
            return -1;
        }
    }
    double action = recvData(0);
    if (action == 99.0) {
        errorStream << "\nThe Simulation has successfully completed.\n";
        // This call does not return, so a 99 does not reach the test below.
        endHybridRun(0);
    }
    if (action != 3.0) {
        errorStream << className.c_str() << "::getResistingForce() - " << "wrong action received: expecting 3 but got "
                    << action << "\n";
        failed = true;
        return -1;
    }
    haveTargets = true;
    return 0;
}

void HybridServerChannel::setMeasured(int k, double disp, double force) {
    if (!running)
        return;
    if (dispSize > 0)
        sendData(k) = disp;
    // Forces follow the displacements: with n = 2 and both wanted, dof 1 fills slots 1 and 3;
    // without displacements its force goes to slot 1.
    if (forceSize > 0)
        sendData(dispSize + k) = force;
}
