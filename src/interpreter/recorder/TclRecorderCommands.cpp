// The `recorder` and `algorithmRecorder` commands: one parser reads the recorder type and its
// options, checks its words, opens the output stream, and only then builds the recorder, so a
// refused command leaves nothing behind. The nodes, elements and patterns a recorder names are
// looked up at its first record, so recorders may be defined before the model they record; the
// recorder names there what it cannot find.

#include "channel/datastore/FileDatastore.h"
#include "interpreter/ModelTags.h"
#include "interpreter/KeywordTables.h"
#include "core/DatabaseStream.h"
#include "interpreter/database/TclDatabaseCommands.h"
#include "interpreter/recorder/DisplayRecorderCommand.h"
#include "interpreter/recorder/IncrementsRecorderCommand.h"
#include "interpreter/recorder/PlotRecorderCommand.h"
#include "interpreter/recorder/RecorderFileNames.h"
#include "interpreter/NativeFileName.h"
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/EquiSolnAlgo.h"
#include "core/BinaryFileStream.h"
#include "core/DataFileStream.h"
#include "core/DummyStream.h"
#include "core/ID.h"
#include "interpreter/PluginServices.h"
#include "core/SimulationInformation.h"
#include "core/StandardStream.h"
#include "core/XmlFileStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/MeshRegion.h"
#include "domain/Node.h"
#include "domain/pattern/LoadPattern.h"
#include "domain/pattern/TimeSeries.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/ShellState.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/domain/pattern/TclTimeSeriesCommand.h"
#include "interpreter/WordRanges.h"
#include "interpreter/recorder/TclDamageRecorderCommand.h"
#include "recorder/DriftRecorder.h"
#include "recorder/RemoveRecorder.h"
#include "recorder/ElementRecorder.h"
#include "recorder/EnvelopeDriftRecorder.h"
#include "core/TCP_Stream.h"
#include "recorder/EnvelopeElementRecorder.h"
#include "recorder/EnvelopeNodeRecorder.h"
#include "recorder/NodeRecorder.h"
#include "recorder/PatternRecorder.h"

namespace {

// Output stream kinds of the stream options.
enum StreamKind { ConsoleKind = 0, FileKind = 1, XmlKind = 2, DatabaseKind = 3, BinaryKind = 4, CsvKind = 5,
                  TcpKind = 6 };

// Filled while a parser walks the words and read once by makeStream after the walk. A later stream
// option overwrites the kind and name of an earlier one, so the last one given decides. With no
// stream option the defaults lead to the console stream.
struct StreamOptions {
    int kind = ConsoleKind;
    std::string name;
    bool haveName = false;
    int port = 0;  // -tcp: the receiver's port, name its dotted address
};

// Reads one stream option at argv[pos]. Returns the number of words used (0: not a stream option,
// -1: refused with a message).
int readStreamOption(const char *type, int argc, const char **argv, int pos, StreamOptions &out) {
    const char *w = argv[pos];
    // Takes the word after the option as the name. The refusal comes before anything in out
    // changes. The result is 2 for option and name, or 1 when the option is the last word;
    // haveName is then false and makeStream falls back to the console.
    auto takeName = [&](int kind) {
        if (pos + 1 < argc && refuseOptionAsFileName(type, w, argv[pos + 1]))
            return -1;
        out.kind = kind;
        out.haveName = pos + 1 < argc;
        out.name = out.haveName ? argv[pos + 1] : "";
        return out.haveName ? 2 : 1;
    };
    if (std::strcmp(w, "-file") == 0) {
        int used = takeName(FileKind);
        if (used < 0)
            return used;
        // The two modifiers count only directly after the file name. `-file out.txt -xml` uses
        // three words and switches the kind to XML, while `-file out.txt -headings` also uses
        // three words but leaves the kind as it was.
        if (out.haveName && pos + 2 < argc) {
            if (std::strcmp(argv[pos + 2], "-xml") == 0) {
                out.kind = XmlKind;
                used++;
            } else if (std::strcmp(argv[pos + 2], "-headings") == 0) {
                used++;
            }
        }
        return used;
    }
    if (std::strcmp(w, "-xml") == 0 || std::strcmp(w, "-nivra") == 0) return takeName(XmlKind);
    if (std::strcmp(w, "-binary") == 0) return takeName(BinaryKind);
    if (std::strcmp(w, "-fileCSV") == 0 || std::strcmp(w, "-csv") == 0) return takeName(CsvKind);
    if (std::strcmp(w, "-database") == 0) {
        // a table of the database: a name that could leave the database's directory or name one
        // of its own files is refused
        const char *name = pos + 1 < argc ? argv[pos + 1] : "";
        if (!FileDatastore::isTableName(name)) {
            errorStream << "WARNING recorder " << type << " -database " << name
                        << " - not a table name of the database\n";
            return -1;
        }
        out.haveName = true;
        out.name = name;
        out.kind = DatabaseKind;
        // Without a current database the command is not refused: the table name becomes the name
        // of a plain file. This also keeps DatabaseKind from being chosen while there is no
        // datastore to hand to the DatabaseStream.
        if (currentDatastore() == nullptr) {
            errorStream << "WARNING recorder " << type << " .. -database <fileName> - NO CURRENT DATABASE, results to File instead\n";
            out.kind = FileKind;
        }
        return 2;
    }
    if (std::strcmp(w, "-TCP") == 0 || std::strcmp(w, "-tcp") == 0) {
        int port = 0;
        // Both the address and the port have to be present. The port must be an integer from 1 to
        // 65535, which also makes the later cast to unsigned keep its value; the address is stored
        // as written.
        if (pos + 2 >= argc || Tcl_GetInt(nullptr, argv[pos + 2], &port) != TCL_OK || port < 1 || port > 65535) {
            errorStream << "WARNING recorder " << type << " -tcp inetAddress? port? - "
                        << (pos + 2 < argc ? "invalid port " : "no port given") << (pos + 2 < argc ? argv[pos + 2] : "")
                        << "\n";
            return -1;
        }
        out.kind = TcpKind;
        out.haveName = true;
        out.name = argv[pos + 1];
        out.port = port;
        return 3;
    }
    // Zero tells the calling parser to try the word against its own options.
    return 0;
}

// Makes and opens the stream of the options; null after a message when its file cannot be opened.
// File names are registered as output files of the run.
TVL_Stream *makeStream(Tcl_Interp *interp, const char *type, const StreamOptions &opt, bool setPrecision,
                       int precision) {
    TVL_Stream *theStream = nullptr;
    int opened = 0;
    std::string why;
    // A stream option that ended the command without a name has set a kind but no name, so it is
    // treated like no option at all and writes to the console.
    int kind = opt.haveName ? opt.kind : ConsoleKind;
    // The native form of the name is used to open the file; messages and the list of output files
    // keep the name as the script wrote it.
    const std::string nativeName = nativeFileName(opt.name);
    switch (kind) {
    case FileKind:
    case CsvKind: {
        // Plain and CSV files share one stream class; only the last argument tells them apart.
        DataFileStream *s = new DataFileStream(nativeName.c_str(), 0, 2, kind == CsvKind ? 1 : 0);
        opened = s->open();
        // The failure text is fetched through the concrete stream type and kept in why, because
        // the shared check after the switch only has a TVL_Stream pointer and deletes the stream.
        why = s->openFailure();
        theStream = s;
        break;
    }
    case XmlKind: {
        XmlFileStream *s = new XmlFileStream(nativeName.c_str(), 0, 4);
        opened = s->open();
        why = s->openFailure();
        theStream = s;
        break;
    }
    case BinaryKind: {
        BinaryFileStream *s = new BinaryFileStream(nativeName.c_str(), 0);
        opened = s->open();
        why = s->openFailure();
        theStream = s;
        break;
    }
    case TcpKind: {
        TCP_Stream *s = new TCP_Stream(static_cast<unsigned>(opt.port), opt.name.c_str(), 0);
        // A TCP stream is judged by its connection rather than by a file open. An unconnected one
        // is deleted here and null is returned at once, so the file message below is not printed
        // for it.
        if (!s->isConnected()) {
            delete s;
            return nullptr;
        }
        theStream = s;
        break;
    }
    case DatabaseKind:
        // a table is a file beside the store's own
        theStream = new DatabaseStream(currentDatastore(), nativeName.c_str());
        break;
    // ConsoleKind ends here, including the options that lost their kind above for want of a name.
    default:
        theStream = new StandardStream(2);
        break;
    }
    // Kinds that make no open call leave opened at 0 and pass this check.
    if (opened != 0) {
        errorStream << "WARNING recorder " << type << " - could not open file " << opt.name.c_str() << ": "
                    << why.c_str() << "\n";
        delete theStream;
        return nullptr;
    }
    // Plain, CSV, XML and binary files are registered as output of the run. This comes after the
    // open check, so a file that could not be opened is not listed.
    if (kind != ConsoleKind && kind != TcpKind && kind != DatabaseKind) theSimulationInfo.addOutputFile(opt.name.c_str(), getInterpWorkingDirectory(interp));
    // Callers that pass setPrecision as false leave the stream with the precision it was made
    // with, and their precision argument is then unused.
    if (setPrecision) theStream->setPrecision(precision);
    return theStream;
}

// Appends the integers that follow argv[pos] to list; returns the index of the first word that is
// not an integer.
int readInts(int argc, const char **argv, int pos, std::vector<int> &list) {
    // Reading begins at argv[pos] itself, so callers pass the index after the option word. A
    // negative number is an integer like any other: `-node 3 -4 -dof 1` appends 3 and -4 and
    // returns the index of -dof. The null interpreter keeps the conversion that ends the list from
    // leaving an error in the Tcl result.
    int value;
    while (pos < argc && Tcl_GetInt(nullptr, argv[pos], &value) == TCL_OK) {
        list.push_back(value);
        pos++;
    }
    return pos;
}

// "-nodeRange start end" / "-eleRange start end": appends start .. end; -1 after a message.
const long long maxRangeTags = 1LL << 26;
// Here pos is the index of the option word itself, unlike in readInts. On success the result is
// pos + 3, the word after the two bounds. Tags are appended to what the list already holds, so
// ranges can be combined with single tags and with each other.
int readRange(const char *type, const char *option, int argc, const char **argv, int pos, std::vector<int> &list) {
    if (pos + 2 >= argc) {
        errorStream << "WARNING recorder " << type << " .. " << option << " start? end?  .. - no ele tags specified\n";
        return -1;
    }
    int start, end;
    if (Tcl_GetInt(nullptr, argv[pos + 1], &start) != TCL_OK) {
        errorStream << "WARNING recorder " << type << " " << option << " start? end? - invalid start " << argv[pos + 1]
                    << "\n";
        return -1;
    }
    if (Tcl_GetInt(nullptr, argv[pos + 2], &end) != TCL_OK) {
        errorStream << "WARNING recorder " << type << " " << option << " start? end? - invalid end " << argv[pos + 2]
                    << "\n";
        return -1;
    }
    // The bounds may come in either order and both are included: `-nodeRange 8 5` appends 5, 6, 7
    // and 8.
    if (end < start) std::swap(start, end);
    // a range of more tags than a list can sensibly hold (2^26) cannot be made
    if (static_cast<long long>(end) - start >= maxRangeTags) {
        errorStream << "WARNING recorder " << type << " " << option << " start? end? - out of memory\n";
        return -1;
    }
    // The counter is wider than int, so the loop still ends when end is the largest int; an int
    // counter would overflow on its last increment.
    for (long long t = start; t <= end; t++) list.push_back(static_cast<int>(t));
    return pos + 3;
}

// "-region tag": appends the node or element tags of the region; -1 after a message.
int readRegion(const char *type, bool nodes, int argc, const char **argv, int pos, std::vector<int> &list) {
    if (pos + 1 >= argc) {
        errorStream << "WARNING recorder " << type << " .. -region tag?  .. - no region specified\n";
        return -1;
    }
    int tag;
    if (Tcl_GetInt(nullptr, argv[pos + 1], &tag) != TCL_OK) {
        errorStream << "WARNING recorder " << type << " -region tag? - invalid tag " << argv[pos + 1] << "\n";
        return -1;
    }
    // Unlike single tags, a region is looked up while the command is parsed, so it has to be
    // defined before the recorder. The tags it holds at this moment are copied into the list.
    MeshRegion *theRegion = theDomain.getRegion(tag);
    if (theRegion == nullptr) {
        errorStream << "WARNING recorder " << type << " -region " << tag << " - region does not exist\n";
        return -1;
    }
    const ID *tags = nodes ? theRegion->getNodes() : theRegion->getElements();
    // A region without a tag list adds nothing and is no error here. The node and element parsers
    // refuse the command later if their list is still empty.
    if (tags != nullptr)
        for (int i = 0; i < tags->Size(); i++) list.push_back((*tags)(i));
    return pos + 2;
}

// The parsers collect tags in vectors, whose length need not be known in advance, and convert them
// once the words are read. An empty vector gives an ID of size 0.
ID toID(const std::vector<int> &list) {
    ID result(static_cast<int>(list.size()));
    for (size_t i = 0; i < list.size(); i++) result(static_cast<int>(i)) = list[i];
    return result;
}

// ---------------------------------------------------------------------------------- node types

Recorder *parseNodeRecorder(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    const char *type = argv[1];
    // Both spellings of the envelope type come through here, so anything other than Node means the
    // envelope recorder.
    bool envelope = std::strcmp(type, "Node") != 0;
    // Seven words are the least a full command needs, as in `recorder Node -node 1 -dof 1 disp`.
    if (argc < 7) {
        errorStream << "WARNING recorder Node "
                    << "-node <list nodes> -dof <doflist> -file <fileName> -dT <dT> reponse\n";
        return nullptr;
    }
    StreamOptions stream;
    std::vector<int> dofs, nodes;
    bool haveNodeList = false, echoTime = false;
    double dT = 0.0;
    int precision = 6, gradient = 0;
    TimeSeries *series = nullptr;
    const char *responseWord = nullptr;
    // The parser owns the series until a recorder is built with it. Every refusal from the option
    // loop onward returns through this lambda so that a series already made is released; with no
    // series the delete does nothing.
    auto fail = [&]() -> Recorder * {
        delete series;
        return nullptr;
    };

    // Options may come in any order. The loop ends at the first word that is no known option, and
    // that word becomes the response.
    int pos = 2;
    while (pos < argc) {
        const char *w = argv[pos];
        // Stream options are tried first; a result of 0 passes the word on to the tests below, and
        // a negative one means the message has already been given.
        int used = readStreamOption(type, argc, argv, pos, stream);
        if (used < 0) return fail();
        if (used > 0) {
            pos += used;
        } else if (std::strcmp(w, "-time") == 0 || std::strcmp(w, "-load") == 0) {
            echoTime = true;
            pos++;
        } else if (std::strcmp(w, "-dT") == 0) {
            // A negative interval is refused, while 0 is accepted and equals the default.
            if (pos + 1 >= argc || Tcl_GetDouble(nullptr, argv[pos + 1], &dT) != TCL_OK || dT < 0.0) {
                errorStream << "WARNING recorder " << type << " -dT dt? - invalid dt "
                            << (pos + 1 < argc ? argv[pos + 1] : "") << "\n";
                return fail();
            }
            pos += 2;
        } else if (std::strcmp(w, "-timeSeries") == 0) {
            if (pos + 1 >= argc) {
                errorStream << "WARNING recorder " << type << " -timeSeries - no series specified\n";
                return fail();
            }
            // A repeated -timeSeries replaces the earlier series. The pointer is cleared right
            // after the delete because the checks below can call fail, which would otherwise
            // delete the same series a second time.
            delete series;
            series = nullptr;
            int seriesTag;
            // A word that reads as an integer must be the tag of an existing series, which gives a
            // precise message for a missing one. A word that is not an integer goes straight to
            // the series parser.
            if (Tcl_GetInt(nullptr, argv[pos + 1], &seriesTag) == TCL_OK && !hasTimeSeries(seriesTag)) {
                ModelTags::reportMissing(std::string("recorder ") + type + " -timeSeries", "time series", seriesTag);
                return fail();
            }
            series = TclSeriesCommand(clientData, interp, argv[pos + 1]);
            // Clears whatever the series parser left in the Tcl result, so that it does not appear
            // as the result of the recorder command.
            Tcl_ResetResult(interp);
            if (series == nullptr) {
                errorStream << "WARNING recorder " << type << " -timeSeries - invalid series " << argv[pos + 1] << "\n";
                return fail();
            }
            pos += 2;
        } else if (std::strcmp(w, "-precision") == 0) {
            // Accepts 1 to 17 digits. The range test runs only after a successful conversion,
            // because the conditions are evaluated from left to right.
            if (pos + 1 >= argc || Tcl_GetInt(nullptr, argv[pos + 1], &precision) != TCL_OK || precision < 1 ||
                precision > 17) {
                errorStream << "WARNING recorder " << type << " -precision n? - invalid precision "
                            << (pos + 1 < argc ? argv[pos + 1] : "") << "\n";
                return fail();
            }
            pos += 2;
        } else if (std::strcmp(w, "-node") == 0 || std::strcmp(w, "-nodes") == 0) {
            if (pos + 1 < argc && std::strcmp(argv[pos + 1], "all") == 0) {
                errorStream << "recoder Node - error -all option has been removed, use -nodeRange instaed\n";
                return fail();
            }
            // Records that a node option was given even if no tag follows it. After the loop this
            // separates an empty list, which is refused, from no list at all, which is passed on
            // as a null pointer.
            haveNodeList = true;
            pos = readInts(argc, argv, pos + 1, nodes);
        } else if (std::strcmp(w, "-nodeRange") == 0) {
            haveNodeList = true;
            pos = readRange("Node", "-nodeRange", argc, argv, pos, nodes);
            if (pos < 0) return fail();
        } else if (std::strcmp(w, "-region") == 0) {
            haveNodeList = true;
            pos = readRegion("Node", true, argc, argv, pos, nodes);
            if (pos < 0) return fail();
        } else if (std::strcmp(w, "-dof") == 0) {
            // Only the dofs added by this -dof are shifted to zero-based indices. With `-dof 1 2
            // -dof 3` the second pass starts at index 2, so 1 and 2 are not shifted twice and the
            // list ends as 0, 1, 2.
            size_t before = dofs.size();
            pos = readInts(argc, argv, pos + 1, dofs);
            for (size_t i = before; i < dofs.size(); i++) dofs[i] = indexFromOneBased(dofs[i]);
        } else if (std::strcmp(w, "-sensitivity") == 0) {
            if (pos + 1 >= argc || Tcl_GetInt(nullptr, argv[pos + 1], &gradient) != TCL_OK) {
                errorStream << "ERROR: Invalid gradient number to node recorder.\n";
                return fail();
            }
            pos += 2;
        } else {
            // The response is a single word for the node types; the words after it are only
            // reported, once the stream has been opened.
            responseWord = w;
            break;
        }
    }
    if (responseWord == nullptr)
        errorStream << "WARNING: No response type specified for node recorder, will assume you meant -disp\n\n";

    // The response is checked before any file is opened. A response that stands for all modes is
    // known to the plain recorder but is refused for the envelope types.
    int code = NodeRecorder::responseCodeOf(responseWord);
    if (code < 0 || (envelope && code == NodeRecorder::AllModesCode)) {
        // a word like an option that is none ends the options, and would be read as the response
        if (code < 0 && responseWord[0] == '-') {
            errorStream << "WARNING recorder " << type << " - unknown option " << responseWord
                        << " (the options are -file, -xml, -binary, -csv, -fileCSV, -headings, -database, -nivra, "
                           "-time, -load, -dT, -timeSeries, -precision, -node, -nodes, -nodeRange, -region, -dof, "
                           "-sensitivity; the response comes after them)\n";
            return fail();
        }
        errorStream << "NodeRecorder::NodeRecorder - dataToStore " << responseWord
                    << " not recognized (disp, vel, accel, incrDisp, incrDeltaDisp)\n";
        errorStream << "WARNING recorder " << type << " - unknown response " << responseWord << "\n";
        return fail();
    }

    if (dofs.empty()) {
        errorStream << "WARNING recorder " << type << " - no dofs specified (-dof dof1? ...)\n";
        return fail();
    }
    // The list holds zero-based indices here, so a dof typed as 0 arrives as -1. The second
    // message adds 1 again to show the number from the script.
    for (int d : dofs)
        if (d < 0) {
            errorStream << "NodeRecorder::NodeRecorder - invalid dof  " << d << " will be ignored\n";
            errorStream << "WARNING recorder " << type << " - invalid dof " << d + 1 << "\n";
            return fail();
        }
    if (haveNodeList && nodes.empty()) {
        errorStream << "WARNING recorder " << type << " - no node tags specified\n";
        return fail();
    }

    // Opening the stream is the last step that can refuse the command, so a mistake found in the
    // words above does not create or touch an output file.
    TVL_Stream *theStream = makeStream(interp, type, stream, true, precision);
    if (theStream == nullptr) return fail();
    // the words after the response word are ignored
    if (responseWord != nullptr)
        SkippedWords::warnRest(SkippedWords::commandName(argv, 2), "", argc, argv, pos + 1,
                               std::string("beyond the response ") + responseWord);
    ID dofID = toID(dofs), nodeID = toID(nodes);
    // A null list tells the recorder that no node option was given.
    const ID *nodeList = haveNodeList ? &nodeID : nullptr;
    // The series passes to the recorder here, so fail must not be called after this point. The
    // gradient number is handed to the plain recorder only.
    if (!envelope)
        return new NodeRecorder(dofID, nodeList, gradient, responseWord, theDomain, *theStream, dT, echoTime,
                                series);
    return new EnvelopeNodeRecorder(dofID, nodeList, responseWord, theDomain, *theStream, dT, echoTime, series);
}

// ------------------------------------------------------------------------------- element types

Recorder *parseElementRecorder(Tcl_Interp *interp, int argc, const char **argv) {
    const char *type = argv[1];
    // As with the node types, every type name other than Element that reaches this parser selects
    // the envelope recorder.
    bool envelope = std::strcmp(type, "Element") != 0;
    StreamOptions stream;
    std::vector<int> elements;
    bool haveList = false, echoTime = false;
    double dT = 0.0;
    int precision = 6;

    int pos = 2;
    // The options end at the first word not recognized here. That word and all words after it form
    // the response, so an option placed behind the response is not read as an option.
    while (pos < argc) {
        const char *w = argv[pos];
        int used = readStreamOption(type, argc, argv, pos, stream);
        if (used < 0) return nullptr;
        if (used > 0) {
            pos += used;
        } else if (std::strcmp(w, "-ele") == 0 || std::strcmp(w, "-eles") == 0 || std::strcmp(w, "-element") == 0) {
            if (pos + 1 >= argc) {
                errorStream << "WARNING recorder Element .. -ele tag1? .. - no ele tags specified\n";
                return nullptr;
            }
            haveList = true;
            pos = readInts(argc, argv, pos + 1, elements);
            // A command that ends with its element tags has no response words left. The check is
            // also needed before argv[pos] is compared with `all` below.
            if (pos >= argc) {
                errorStream << "ERROR: No response type specified for element recorder. \n";
                return nullptr;
            }
            // The word `all` drops the tags collected so far and returns to the state without a
            // list, so the recorder receives a null list. A later -ele, -eleRange or -region
            // starts a list again.
            if (std::strcmp(argv[pos], "all") == 0) {
                haveList = false;
                elements.clear();
                pos++;
            }
        } else if (std::strcmp(w, "-eleRange") == 0) {
            haveList = true;
            pos = readRange("Element", "-eleRange", argc, argv, pos, elements);
            if (pos < 0) return nullptr;
        } else if (std::strcmp(w, "-region") == 0) {
            haveList = true;
            pos = readRegion("Element", false, argc, argv, pos, elements);
            if (pos < 0) return nullptr;
        } else if (std::strcmp(w, "-time") == 0 || std::strcmp(w, "-load") == 0) {
            echoTime = true;
            pos++;
        } else if (std::strcmp(w, "-dT") == 0) {
            // The value has to be present, numeric and not negative; 0 is the default and is
            // allowed.
            if (pos + 1 >= argc || Tcl_GetDouble(nullptr, argv[pos + 1], &dT) != TCL_OK || dT < 0.0) {
                errorStream << "WARNING recorder " << type << " -dT dt? - invalid dt "
                            << (pos + 1 < argc ? argv[pos + 1] : "") << "\n";
                return nullptr;
            }
            pos += 2;
        } else if (std::strcmp(w, "-precision") == 0) {
            if (pos + 1 >= argc || Tcl_GetInt(nullptr, argv[pos + 1], &precision) != TCL_OK || precision < 1 ||
                precision > 17) {
                errorStream << "WARNING recorder " << type << " -precision n? - invalid precision "
                            << (pos + 1 < argc ? argv[pos + 1] : "") << "\n";
                return nullptr;
            }
            pos += 2;
        } else {
            break;
        }
    }
    // Reached when the words run out while options are still being read, for example when -time
    // comes last.
    if (pos >= argc) {
        errorStream << "ERROR: No response type specified for element recorder. \n";
        return nullptr;
    }
    // The response is passed as a pointer into the command's own words together with their count,
    // so it can have several words, such as `section 1 force`.
    const char **words = argv + pos;
    int wordCount = argc - pos;

    // An element option was given but yielded no tag, for instance a region without elements. This
    // is refused, because it is not the same as giving no element option.
    if (haveList && elements.empty()) {
        errorStream << "WARNING recorder " << type << " - no element tags specified\n";
        return nullptr;
    }
    // All checks of the words are done by now, so a refused command has not opened a file.
    TVL_Stream *theStream = makeStream(interp, type, stream, true, precision);
    if (theStream == nullptr) return nullptr;
    ID eleID = toID(elements);
    const ID *eleList = haveList ? &eleID : nullptr;
    if (!envelope) return new ElementRecorder(eleList, words, wordCount, echoTime, theDomain, *theStream, dT);
    return new EnvelopeElementRecorder(eleList, words, wordCount, theDomain, *theStream, dT, echoTime);
}

// --------------------------------------------------------------------------------- drift types

void writeList(const std::vector<int> &list) {
    for (int v : list) errorStream << v << " ";
    errorStream << "\n";
}

// Reads the two node lists of the drift types, which are paired by position: `-iNode 1 2 -jNode 3
// 4` gives the pairs 1-3 and 2-4. Unlike the node and element types there is no response word, so
// the loop runs to the end of the words and skips unknown ones with a warning.
Recorder *parseDriftRecorder(Tcl_Interp *interp, int argc, const char **argv) {
    const char *type = argv[1];
    StreamOptions stream;
    std::vector<int> iNodes, jNodes;
    int dof = 1, perpDirn = 2;
    bool echoTime = false;
    int pos = 2;
    while (pos < argc) {
        const char *w = argv[pos];
        // This test has to stand before readStreamOption, which would accept these words. Only the
        // option word is stepped over, so the word behind it is looked at by itself in the next
        // turn of the loop.
        if (std::strcmp(w, "-TCP") == 0 || std::strcmp(w, "-tcp") == 0 || std::strcmp(w, "-csv") == 0) {
            // not options of the drift types: skipped
            SkippedWords::warn(SkippedWords::commandName(argv, 2), "", w,
                               "is a stream option recorder " + std::string(type) + " does not take");
            pos++;
            continue;
        }
        int used = readStreamOption(type, argc, argv, pos, stream);
        if (used < 0) return nullptr;
        if (used > 0) {
            pos += used;
        } else if (std::strcmp(w, "-iNode") == 0 || std::strcmp(w, "-iNodes") == 0) {
            // Repeated options add to the list, so the nodes of one side may be spread over
            // several -iNode options.
            pos = readInts(argc, argv, pos + 1, iNodes);
        } else if (std::strcmp(w, "-jNode") == 0 || std::strcmp(w, "-jNodes") == 0) {
            pos = readInts(argc, argv, pos + 1, jNodes);
        } else if (std::strcmp(w, "-dof") == 0 || std::strcmp(w, "-perpDirn") == 0) {
            // Both options share one check. The second character of the word then picks the
            // target: d stores the value in dof, anything else, which here is the p of -perpDirn,
            // in perpDirn.
            int value;
            // dofs and directions count from 1: anything below is no dof or direction of any model
            if (pos + 1 >= argc || Tcl_GetInt(nullptr, argv[pos + 1], &value) != TCL_OK || value < 1) {
                errorStream << "WARNING recorder " << type << " " << w << " - invalid value "
                            << (pos + 1 < argc ? argv[pos + 1] : "") << "\n";
                return nullptr;
            }
            (w[1] == 'd' ? dof : perpDirn) = value;
            pos += 2;
        } else if (std::strcmp(w, "-time") == 0) {
            echoTime = true;
            pos++;
        } else {
            // Unknown words do not refuse the command. warnOption returns the index of the last
            // word it covered, and the loop goes on behind it.
            pos = SkippedWords::warnOption(SkippedWords::commandName(argv, 2), "", argc, argv, pos) + 1;
        }
    }
    // Pairing by position needs lists of equal length; the message prints both so that the missing
    // node can be found.
    if (iNodes.size() != jNodes.size()) {
        errorStream << "WARNING recorder Drift - the number of iNodes and jNodes must be the same ";
        writeList(iNodes);
        errorStream << " ";
        writeList(jNodes);
        errorStream << "\n";
        return nullptr;
    }
    // The lengths are equal here, so testing one list also covers the other.
    if (iNodes.empty()) {
        errorStream << "WARNING recorder " << type << " - no node pairs specified (-iNode ... -jNode ...)\n";
        return nullptr;
    }
    // With setPrecision false the stream keeps its own precision and the 6 has no effect.
    TVL_Stream *theStream = makeStream(interp, type, stream, false, 6);
    if (theStream == nullptr) return nullptr;
    ID iID = toID(iNodes), jID = toID(jNodes);
    // Both values count from 1 in the script and from 0 in the recorder, so the defaults 1 and 2
    // become 0 and 1. The value check in the loop keeps dof at 1 or more, so dof - 1 is never
    // negative.
    if (std::strcmp(type, "Drift") == 0)
        return new DriftRecorder(iID, jID, dof - 1, indexFromOneBased(perpDirn), theDomain, *theStream, echoTime);
    return new EnvelopeDriftRecorder(iID, jID, dof - 1, indexFromOneBased(perpDirn), theDomain, *theStream,
                                     echoTime);
}

// ------------------------------------------------------------------------------- pattern type

Recorder *parsePatternRecorder(int argc, const char **argv) {
    // Four words are the shortest form, `recorder Pattern out.txt 1`, and make argv[2] and argv[3]
    // available below.
    if (argc < 4) {
        errorStream << "WARNING recorder Pattern filename? <startFlag> patternTag?\n";
        return nullptr;
    }
    // The file name has a fixed place here instead of following an option word, so the option
    // passed for the message is empty.
    if (refuseOptionAsFileName("Pattern", "", argv[2]))
        return nullptr;
    // The flag goes to the recorder as 0 for neither word, 1 for -time and 2 for -load. Only one
    // of the two words can be given, and only directly before the pattern tag.
    int flag = 0, pos = 3;
    if (std::strcmp(argv[3], "-time") == 0) {
        flag = 1;
        pos = 4;
    } else if (std::strcmp(argv[3], "-load") == 0) {
        flag = 2;
        pos = 4;
    }
    int tag;
    // The bounds test matters when -time or -load is the fourth and last word: pos is then 4,
    // equal to argc.
    if (pos >= argc || Tcl_GetInt(nullptr, argv[pos], &tag) != TCL_OK) {
        errorStream << "WARNING recorder Pattern filename? <startFlag> patternTag? - invalid pattern tag "
                    << (pos < argc ? argv[pos] : "") << "\n";
        return nullptr;
    }
    PatternRecorder *theRecorder = new PatternRecorder(tag, theDomain, nativeFileName(argv[2]).c_str(), 0.0, flag);
    // This recorder opens its file itself, so success is tested after it is built, and one without
    // an open file is deleted instead of returned.
    if (!theRecorder->isOpen()) {
        delete theRecorder;
        return nullptr;
    }
    SkippedWords::warnRest("recorder Pattern", "", argc, argv, pos + 1);
    return theRecorder;
}

// ----------------------------------------------------------------------- extension-library types

typedef void *(*RecorderFunction)();

// Pairs a recorder type name with the function that makes such a recorder. The function takes no
// arguments and returns an untyped pointer that loadExtensionRecorder casts to Recorder.
struct LoadedRecorderType {
    std::string name;
    RecorderFunction create;
};

// The list is a static local, so it is built at the first call and then kept for the whole run,
// shared by every interpreter that uses these commands.
std::vector<LoadedRecorderType> &loadedRecorderTypes() {
    static std::vector<LoadedRecorderType> types;  // newest last; searched from the back
    return types;
}

// Handles every type name that the built-in types do not claim. A type loaded earlier is found in
// the list; otherwise its library is searched for a function whose name is derived from the type,
// and a hit is remembered for the next command.
Recorder *loadExtensionRecorder(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    const char *type = argv[1];
    std::vector<LoadedRecorderType> &types = loadedRecorderTypes();
    RecorderFunction create = nullptr;
    for (auto it = types.rbegin(); it != types.rend(); ++it)
        if (it->name == type) {
            create = it->create;
            break;
        }
    if (create == nullptr) {
        void *libHandle = nullptr, *funcHandle = nullptr;
        // The type name gives both the library to load and the function in it: `recorder Foo`
        // looks for TVL_Foo in Foo.
        std::string funcName = std::string("TVL_") + type;
        if (loadExtensionFunction(type, funcName.c_str(), &libHandle, &funcHandle) != 0) {
            errorStream << "commands" << " - : " << type << " NOT FOUND\n";
        } else {
            errorStream << "commands" << " - : " << type << " FOUND & LOADED\n";
            create = reinterpret_cast<RecorderFunction>(funcHandle);
            // Only a successful load is stored, so a type that was not found is searched for again
            // the next time it is used.
            types.push_back({type, create});
        }
    }
    Recorder *theRecorder = nullptr;
    if (create != nullptr) {
        // The create function receives no arguments, so the parser cursor has to be set before the
        // call. It starts at index 2, the first word after the type.
        setParserCursorKeepBuilder(clientData, interp, 2, argc, argv, &theDomain);
        theRecorder = static_cast<Recorder *>(create());
    }
    // Reports both cases that end without a recorder: no function was found, or the function
    // returned null.
    if (theRecorder == nullptr) errorStream << "WARNING No recorder type exists " << "for recorder of type:" << type << "\n";
    return theRecorder;
}

// ------------------------------------------------------------------------------------ dispatch

bool oneOf(const char *w, std::initializer_list<const char *> words) {
    for (const char *x : words)
        if (std::strcmp(w, x) == 0) return true;
    return false;
}

// ------------------------------------------------------------------------------- removal types

void removeUsage() {
    errorStream << "WARNING recorder Collapse -ele eleID <eleID2? ...>  -node nodeID <-time> <-file fileName?> ? "
                << "\n or recorder Collapse -ele eleID1 <eleID2? ...>? <-sec secID1? secID2? ...> -crit crit1? value1?"
                << " <-crit crit2? value2?> <-time> <-file fileName?> <-mass mass1? mass2? ...> <-g gAcc gDir? gPat?>?"
                << "\n";
}

// Collects the options of the removal types in a Setup and builds the recorder from it at the end.
// Options may come in any order, except that -slave affects the next element option and -mass
// refers to the elements listed before it. An unknown word refuses the command.
Recorder *parseRemoveRecorder(int argc, const char **argv) {
    if (argc < 4) {
        removeUsage();
        return nullptr;
    }
    RemoveRecorder::Setup setup;
    std::vector<int> elements, slaves, sections, masses;
    std::vector<double> criteria, massValues;
    bool slaveMark = false, haveMass = false;
    int pos = 2;
    // Like readInts, this appends the integers from the given index and returns the index of the
    // first word that is none.
    auto readIntsInto = [&](int from, std::vector<int> &list) {
        int v;
        while (from < argc && Tcl_GetInt(nullptr, argv[from], &v) == TCL_OK) {
            list.push_back(v);
            from++;
        }
        return from;
    };
    while (pos < argc) {
        const char *w = argv[pos];
        if (std::strcmp(w, "-node") == 0) {
            if (pos + 1 >= argc || Tcl_GetInt(nullptr, argv[pos + 1], &setup.nodeTag) != TCL_OK) {
                errorStream << "WARNING recorder Collapse -node - invalid node tag " << (pos + 1 < argc ? argv[pos + 1] : "")
                            << "\n";
                return nullptr;
            }
            // The node has to exist when the command is read, unlike the nodes of the node
            // recorder types.
            if (theDomain.getNode(setup.nodeTag) == nullptr) {
                errorStream << "WARNING recorder Collapse -node - invalid node " << argv[pos + 1] << "\n";
                return nullptr;
            }
            pos += 2;
        } else if (std::strcmp(w, "-file_infill") == 0 && pos + 1 < argc) {
            setup.infillFileName = nativeFileName(argv[pos + 1]);
            pos += 2;
        } else if (std::strcmp(w, "-checknodes") == 0) {
            // All three tags must be integers before any of them is stored. They are taken in the
            // order bottom, middle, top, and the option uses four words with its own.
            int n[3];
            for (int k = 0; k < 3; k++)
                if (pos + 1 + k >= argc || Tcl_GetInt(nullptr, argv[pos + 1 + k], &n[k]) != TCL_OK) {
                    errorStream << "WARNING recorder Collapse -node - invalid node tag "
                                << (pos + 1 < argc ? argv[pos + 1] : "") << "\n";
                    return nullptr;
                }
            setup.checkNodeBottom = n[0];
            setup.checkNodeMiddle = n[1];
            setup.checkNodeTop = n[2];
            pos += 4;
        } else if (std::strcmp(w, "-global_gravaxis") == 0) {
            if (pos + 1 >= argc || Tcl_GetInt(nullptr, argv[pos + 1], &setup.gravityAxis) != TCL_OK) {
                errorStream << "WARNING recorder Collapse -global_gravaxis - invalid global axis for gravity "
                            << (pos + 1 < argc ? argv[pos + 1] : "") << "\n";
                return nullptr;
            }
            pos += 2;
        } else if (std::strcmp(w, "-slave") == 0) {
            // Only sets a mark; the next -ele, -eleRange or -region uses it up.
            slaveMark = true;
            pos++;
        } else if (oneOf(w, {"-ele", "-eles", "-element"})) {
            if (pos + 1 >= argc) {
                errorStream << "WARNING recorder Collapse .. -ele tag1? .. - no ele tags specified\n";
                return nullptr;
            }
            std::vector<int> read;
            const int next = readIntsInto(pos + 1, read);
            // With the mark set, just the first tag of -ele is a slave element and the others are
            // ordinary ones: `-slave -ele 5 6 7` puts 5 in slaves and 6 and 7 in elements. An -ele
            // without integers leaves the mark set.
            if (slaveMark && !read.empty()) {
                slaves.push_back(read[0]);
                elements.insert(elements.end(), read.begin() + 1, read.end());
                slaveMark = false;
            } else {
                elements.insert(elements.end(), read.begin(), read.end());
            }
            pos = next;
            // The word `all` may follow the tags or replace them. It adds the tag of every element
            // now in the domain, so elements defined later are not included.
            if (pos < argc && std::strcmp(argv[pos], "all") == 0) {
                ElementIter &all = theDomain.getElements();
                Element *e;
                while ((e = all()) != nullptr) elements.push_back(e->getTag());
                pos++;
            } else if (read.empty()) {
                errorStream << "WARNING recorder Collapse .. -ele tag1? .. - no ele tags specified\n";
                return nullptr;
            }
        } else if (std::strcmp(w, "-eleRange") == 0 || std::strcmp(w, "-region") == 0) {
            // Reads into a separate list first, because with the mark set the whole range or
            // region goes to the slave elements, not just its first tag as with -ele.
            std::vector<int> read;
            pos = w[1] == 'e' ? readRange("Element", "-eleRange", argc, argv, pos, read)
                              : readRegion("Element", false, argc, argv, pos, read);
            if (pos < 0) return nullptr;
            (slaveMark ? slaves : elements).insert((slaveMark ? slaves : elements).end(), read.begin(), read.end());
            slaveMark = false;
        } else if (std::strcmp(w, "-time") == 0 || std::strcmp(w, "-load") == 0) {
            setup.withTime = true;
            pos++;
        } else if (std::strcmp(w, "-dT") == 0) {
            if (pos + 1 >= argc || Tcl_GetDouble(nullptr, argv[pos + 1], &setup.sampleInterval) != TCL_OK) {
                errorStream << "WARNING recorder Collapse -dT dt? - invalid dt " << (pos + 1 < argc ? argv[pos + 1] : "")
                            << "\n";
                return nullptr;
            }
            pos += 2;
        } else if (std::strcmp(w, "-file") == 0 && pos + 1 < argc) {
            if (refuseOptionAsFileName("Collapse", w, argv[pos + 1]))
                return nullptr;
            setup.logFileName = nativeFileName(argv[pos + 1]);
            pos += 2;
        } else if (std::strcmp(w, "-database") == 0 && pos + 1 < argc) {
            // No database is used by the removal types: the name given for the table becomes the
            // name of the log file, and the command goes on.
            errorStream << "WARNING recorder Collapse -database - NO CURRENT DATABASE, results to File instead\n";
            setup.logFileName = nativeFileName(argv[pos + 1]);
            pos += 2;
        } else if (std::strcmp(w, "-mass") == 0) {
            // A repeated -mass replaces the masses of the earlier one.
            massValues.clear();
            double v;
            int k = pos + 1;
            while (k < argc && Tcl_GetDouble(nullptr, argv[k], &v) == TCL_OK) {
                massValues.push_back(v);
                k++;
            }
            // One value is always accepted because it is spread over the elements. Several values
            // may not outnumber the elements listed so far, which also keeps the copy below within
            // the new vector.
            if (massValues.size() > 1 && massValues.size() > elements.size()) {
                errorStream << "WARNING recorder Collapse -mass - " << static_cast<int>(massValues.size())
                            << " masses for " << static_cast<int>(elements.size()) << " elements listed before it\n";
                removeUsage();
                return nullptr;
            }
            // The masses are brought to the length of the element list. With three elements
            // listed, `-mass 5` gives 5, 5, 5 and `-mass 1 2` gives 1, 2, 0.
            std::vector<double> m(elements.size(), 0.0);
            if (massValues.size() == 1)
                std::fill(m.begin(), m.end(), massValues[0]);
            else
                std::copy(massValues.begin(), massValues.end(), m.begin());
            massValues = m;
            haveMass = true;
            pos = k;
        } else if (std::strcmp(w, "-g") == 0) {
            // The three words are read in a fixed order: a real value, then two integers. The
            // array gives the message the name of the one that failed.
            static const char *const what[3] = {"gValue ", "gDir ", "gPat "};
            for (int k = 0; k < 3; k++) {
                // A missing word is replaced by an empty string, which no conversion accepts, so a
                // short -g is refused in the same way as a wrong one.
                const char *word = pos + 1 + k < argc ? argv[pos + 1 + k] : "";
                const bool ok = k == 0 ? Tcl_GetDouble(nullptr, word, &setup.gravity) == TCL_OK
                                       : Tcl_GetInt(nullptr, word, k == 1 ? &setup.gravityDir : &setup.gravityPattern) ==
                                             TCL_OK;
                if (!ok) {
                    errorStream << "WARNING recorder Remove -g gValue? gDir? gPat?... invalid " << what[k] << word << "\n";
                    return nullptr;
                }
            }
            pos += 4;
        } else if (oneOf(w, {"-section", "-sec", "-comp"})) {
            // A repeated section option replaces the sections read before instead of adding to
            // them.
            sections.clear();
            pos = readIntsInto(pos + 1, sections);
        } else if (oneOf(w, {"-criteria", "-crit"})) {
            const char *name = pos + 1 < argc ? argv[pos + 1] : "";
            if (oneOf(name, {"INFILLWALL", "7"})) {
                // Criteria are kept as a flat list of number and value pairs. This one takes no
                // value from the script: it always stores 7 and 100, and it replaces the section
                // list with 0 and 1.
                criteria.push_back(7.0);
                criteria.push_back(100.0);
                sections = {0, 1};
                pos += 2;
            } else if (oneOf(name, {"minStrain", "1", "maxStrain", "2", "axialDI", "3", "flexureDI", "4", "axialLS",
                                    "5", "shearLS", "6"})) {
                double value;
                if (pos + 2 >= argc || Tcl_GetDouble(nullptr, argv[pos + 2], &value) != TCL_OK) {
                    errorStream << "WARNING recorder Remove -crit critTag? critValue?... invalid critValue "
                                << (pos + 2 < argc ? argv[pos + 2] : "") << "\n";
                    return nullptr;
                }
                // Names and digits are two spellings of the same criterion, so `-crit axialDI 0.8`
                // and `-crit 3 0.8` both append 3 and 0.8. The last case needs no test because the
                // enclosing condition leaves only shearLS and 6.
                criteria.push_back(oneOf(name, {"minStrain", "1"})   ? 1.0
                                   : oneOf(name, {"maxStrain", "2"}) ? 2.0
                                   : oneOf(name, {"axialDI", "3"})   ? 3.0
                                   : oneOf(name, {"flexureDI", "4"}) ? 4.0
                                   : oneOf(name, {"axialLS", "5"})   ? 5.0
                                                                     : 6.0);
                criteria.push_back(value);
                pos += 3;
            } else {
                errorStream << "Error: RemoveRecorder - Removal Criteria " << name << " not recognized" << "\n";
                return nullptr;
            }
        } else {
            errorStream << "WARNING recorder Collapse - unknown option " << w << "\n";
            removeUsage();
            return nullptr;
        }
    }
    // The capacity file may be given before or after the criterion, so this can be checked only
    // when all words are read. The step of 2 visits the criterion numbers and passes over their
    // values.
    for (size_t k = 0; k + 1 < criteria.size(); k += 2)
        if (criteria[k] == 7.0 && setup.infillFileName.empty()) {
            errorStream << "WARNING recorder Collapse -crit INFILLWALL needs -file_infill capacityFile?\n";
            return nullptr;
        }
    // With no element listed, the recorder watches all elements that exist in the domain at this
    // moment.
    if (elements.empty()) {
        ElementIter &all = theDomain.getElements();
        Element *e;
        while ((e = all()) != nullptr) elements.push_back(e->getTag());
    }
    setup.elementTags = toID(elements);
    setup.sectionTags = toID(sections);
    // Without slave elements the setup gets an ID of size 1 rather than an empty one; the masses
    // below follow the same pattern when -mass was not given.
    setup.slaveElementTags = slaves.empty() ? ID(1) : toID(slaves);
    setup.criteria = Vector(static_cast<int>(criteria.size()));
    for (size_t k = 0; k < criteria.size(); k++) setup.criteria(static_cast<int>(k)) = criteria[k];
    setup.elementMasses = Vector(haveMass ? static_cast<int>(massValues.size()) : 1);
    for (size_t k = 0; haveMass && k < massValues.size(); k++) setup.elementMasses(static_cast<int>(k)) = massValues[k];
    (void)masses;
    // The log file travels by name inside the setup, so the stream argument is just a DummyStream.
    return RemoveRecorder::create(setup, theDomain, new DummyStream());
}

// Builds the recorder the words describe, or null after a message.
Recorder *createRecorder(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                         EquiSolnAlgo *theAlgorithmForIncrements) {
    // Checked first because every branch below reads argv[1].
    if (argc < 2) {
        errorStream << "WARNING need to specify a Recorder type\n";
        return nullptr;
    }
    const char *type = argv[1];
    // The type names are compared exactly, one group for each parser. A name that is added or
    // removed in this chain must be changed in recorderKeywords as well, which repeats the words
    // by hand.
    if (oneOf(type, {"Element", "EnvelopeElement", "ElementEnvelope"})) return parseElementRecorder(interp, argc, argv);
    if (oneOf(type, {"Node", "EnvelopeNode", "NodeEnvelope"}))
        return parseNodeRecorder(clientData, interp, argc, argv);
    if (oneOf(type, {"Drift", "EnvelopeDrift"})) return parseDriftRecorder(interp, argc, argv);
    if (std::strcmp(type, "Pattern") == 0) return parsePatternRecorder(argc, argv);
    // Has to stand before the later increments branch, which passes the algorithm on to its
    // parser. The plain recorder command supplies null and is therefore stopped here.
    if (std::strcmp(type, "increments") == 0 && theAlgorithmForIncrements == nullptr) {
        errorStream << "WARNING recorder increments - only allowed as algorithmRecorder\n";
        return nullptr;
    }
    if (oneOf(type, {"Damage", "ElementDamage", "damage", "elementDamage"}))
        return parseDamageRecorder(interp, argc, argv, theDomain);
    if (oneOf(type, {"Remove", "ElementRemoval", "NodeRemoval", "Collapse"})) return parseRemoveRecorder(argc, argv);
    if (std::strcmp(type, "display") == 0) return parseDisplayRecorder(interp, argc, argv, theDomain);
    if (oneOf(type, {"plot", "plotDifferent"})) return parsePlotRecorder(interp, argc, argv);
    if (std::strcmp(type, "increments") == 0)
        return parseIncrementsRecorder(interp, argc, argv, theAlgorithmForIncrements);
    // Any other name is taken as the type of an extension library, so a misspelled built-in type
    // ends up here too and is reported as not found.
    return loadExtensionRecorder(clientData, interp, argc, argv);
}

}  // namespace

// The words of the type chain of createRecorder above, in its order ("increments" only as
// algorithmRecorder).
std::vector<std::string> recorderKeywords() {
    return {"Element", "EnvelopeElement", "ElementEnvelope", "Node", "EnvelopeNode", "NodeEnvelope",
            "Drift", "EnvelopeDrift", "Pattern", "increments", "Damage", "ElementDamage", "damage",
            "elementDamage", "Remove", "ElementRemoval", "NodeRemoval", "Collapse", "display", "plot",
            "plotDifferent"};
}

namespace {

// The result of a refused command is the refusal of a file name, which names the word; any other
// refusal leaves its reason on the error stream, which the command layer makes the result.
int refuse(Tcl_Interp *interp) {
    // Taking the refusal also clears it, so its text cannot turn up as the result of a later
    // command.
    const std::string refusal = takeFileNameRefusal();
    if (!refusal.empty())
        Tcl_SetObjResult(interp, Tcl_NewStringObj(refusal.c_str(), -1));
    return TCL_ERROR;
}

// The tag is read from the recorder after it has been added, so the script receives the number
// under which it can refer to this recorder.
int tagResult(Tcl_Interp *interp, Recorder *theRecorder) {
    Tcl_SetObjResult(interp, Tcl_NewIntObj(theRecorder->getTag()));
    return TCL_OK;
}

}  // namespace

// Builds a recorder and adds it to the domain. The null passed as algorithm is what makes the
// increments type unavailable in this command.
int TclCommand_recorder(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    Recorder *theRecorder = createRecorder(clientData, interp, argc, argv, nullptr);
    if (theRecorder == nullptr) return refuse(interp);
    // A recorder that the domain did not accept still belongs to this function and is deleted.
    // From a successful add onward it must not be deleted here.
    if (theDomain.addRecorder(*theRecorder) != 0) {
        errorStream << "WARNING could not add to domain - recorder " << argv[1] << "\n";
        delete theRecorder;
        return refuse(interp);
    }
    return tagResult(interp, theRecorder);
}

// Works like the recorder command, but the recorder is added to the solution algorithm instead of
// the domain, and the increments type is allowed.
int TclCommand_algorithmRecorder(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (theAlgorithm == nullptr) {
        // the command does nothing then; its words are not read
        errorStream << "WARNING algorithmRecorder" << (argc > 1 ? " " : "") << (argc > 1 ? argv[1] : "")
                    << ": no solution algorithm has been defined yet, no recorder is made\n";
        // The missing algorithm gives a warning and not an error, so the script continues; the Tcl
        // result carries no recorder tag in this case.
        return TCL_OK;
    }
    Recorder *theRecorder = createRecorder(clientData, interp, argc, argv, theAlgorithm);
    if (theRecorder == nullptr) return refuse(interp);
    // The algorithm signals failure with a negative value, whereas the domain signals it with any
    // value other than 0.
    if (theAlgorithm->addRecorder(*theRecorder) < 0) {
        errorStream << "WARNING could not add to domain - recorder " << argv[1] << "\n";
        delete theRecorder;
        return refuse(interp);
    }
    return tagResult(interp, theRecorder);
}
