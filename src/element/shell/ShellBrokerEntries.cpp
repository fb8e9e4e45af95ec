#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "element/shell/ShellMITC4.h"
#include "element/shell/ShellNL.h"

// The shell elements whose records can rebuild them.
void enterShellClasses(FEM_ObjectBrokerAllClasses &broker) {
    broker.elements.add(2024, []() -> Element * { return new ShellMITC4(); });
    broker.elements.add(2025, []() -> Element * { return new ShellNL(); });
}
