/*
 * Writes a first-passage report whose probabilities are all zero, because no calculation is done
 * for the non-stationary case. The component call first hands the design point and time points to
 * the base class through setComponentResult, then prints a table with one row per time point and
 * returns the same vector it printed. analysisType picks the title and columns of that table, not
 * the values. The system call just puts a message on the error stream.
 */
#include "reliability/randomvibration/NonStatFirstPassageAnalyzer.h"

#include <iomanip>

#include "core/StandardStream.h"

NonStatFirstPassageAnalyzer::NonStatFirstPassageAnalyzer(ReliabilityDomain *rd,
                                                         std::shared_ptr<FindDesignPointAlgorithm> search,
                                                         std::shared_ptr<FunctionEvaluator> gfun,
                                                         std::shared_ptr<FOSeriesSimulation> simulation, int type,
                                                         int interpolation, bool two, bool printFlag)
    : FirstPassageAnalyzer(rd, std::move(search), std::move(gfun), std::move(simulation), type, two),
      interpolationType(interpolation), print(printFlag) {
    // The base constructor has already run here, so numRV, numrvpos and delta can be logged.
    // Without the flag the log stays closed.
    if (print) {
        log.open("NonStatFirstPassageAnalyzer.txt");
        log << "\n" << "NonStatFirstPassageAnalyzer::NonStatFirstPassageAnalyzer\n" << "\n" << "analysisType"
            << analysisType << "\n" << "numRV" << numRV << "\n" << "numrvpos" << numrvpos << "\n" << "detla" << delta
            << "\n" << "interpolationType" << interpolationType << "\n" << std::flush;
    }
}

void NonStatFirstPassageAnalyzer::systemFisrtPassage() {
    errorStream << " NonStatFirstPassageAnalyzer::systemFisrtPassage \n" << " This function is not implemented yet\n"
                << " return zeros\n";
}

Vector NonStatFirstPassageAnalyzer::componentFisrtPassage(Vector *u, Vector *x, Vector *a, Vector *h, double beta,
                                                          double pf, double analysisTime, int analysisStep,
                                                          TimePoints *points, int lsf, int idThreshold,
                                                          std::ostream &output) {
    // This has to come before the report, which reads numTimePoints and timepoints. On failure the
    // caller gets an empty Vector and nothing is written to output.
    if (setComponentResult(u, x, a, h, beta, pf, analysisTime, analysisStep, points) < 0)
        return Vector();
    const std::string dashes(67, '-');
    output << "\n" << dashes << "\n" << "--- Component First-passage Probability Analysis(nonstationary) ---\n"
           << dashes << "\n" << "\n" << "Lsf......................................" << lsf
           << "Fagility................................." << idThreshold << "\n"
           << "analysisType............................." << analysisType
           << "twoside.................................." << (twoside ? 1 : 0) << "\n";
    // A fresh vector on every call, so no values carry over from an earlier component. It has one
    // entry more than there are time points, and the tables below stop before that last entry:
    // with 5 time points, 6 entries are returned and 5 are printed.
    FPprob = Vector(numTimePoints + 1);
    if (analysisType != 0) {
        errorStream << " NonStatFirstPassageAnalyzer::componentFisrtPassage2 \n"
                    << " This function is not implemented yet\n" << " return zeros\n";
        output << "--- First Order Series System Simulation ---\n" << "\n" << "        Time" << "    Probability"
               << "        beta" << "  numsimulation" << "       c.o.v";
        // fixed and scientific stay in force on a stream until changed, so each row sets both
        // again; setw covers just the next item.
        for (int i = 0; i < numTimePoints; i++)
            output << "\n" << std::fixed << std::setw(12) << std::setprecision(2) << timepoints(i) << std::scientific
                   << std::setw(15) << std::setprecision(15) << FPprob(i) << std::setw(15) << 0.0 << std::setw(15)
                   << 0 << std::setw(15) << 0.0;
        output << "\n";
    } else {
        output << "--- Integration of up-crossing rates ---\n" << "\n" << "        Time" << "    Probability\n";
        for (int i = 0; i < numTimePoints; i++)
            output << std::fixed << std::setw(12) << std::setprecision(2) << timepoints(i) << std::scientific
                   << std::setw(15) << std::setprecision(15) << FPprob(i) << "\n";
    }
    output.flush();
    return FPprob;
}
