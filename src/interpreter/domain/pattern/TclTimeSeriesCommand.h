#ifndef TclTimeSeriesCommand_h
#define TclTimeSeriesCommand_h

#include <tcl.h>

class Domain;
class TimeSeries;
class TimeSeriesIntegrator;

// Builds a series from a definition: argv[0] the type word, then its arguments. A new series
// owned by the caller, or null after a message. The words stay the caller's.
TimeSeries *TclTimeSeriesCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                 Domain *theDomain);

// Reads a series argument: an integer is the tag of a registered series (a copy is returned);
// anything else is split as a Tcl list holding a definition.
TimeSeries *TclSeriesCommand(ClientData clientData, Tcl_Interp *interp, const char *arg);

// Reads an integrator argument ("Trapezoidal"); a new integrator or null after a message.
TimeSeriesIntegrator *TclSeriesIntegratorCommand(ClientData clientData, Tcl_Interp *interp, const char *arg);

// Argument readers of the closed-form series: they read the words after the type word through
// the argument cursor and return a new series, or null after a message.
TimeSeries *TVL_ConstantSeries();
TimeSeries *TVL_LinearSeries();
TimeSeries *TVL_RectangularSeries();
TimeSeries *TVL_TrigSeries();
TimeSeries *TVL_TriangleSeries();
TimeSeries *TVL_PulseSeries();

#endif
