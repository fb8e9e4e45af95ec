/*
 * Fills the broker's two tables, streams and recorders, with functions that build an object from a
 * number. The tables are separate, so a number may stand in both: 1 gives a FileStream in one and
 * an ElementRecorder in the other. Nothing is built at registration; each call of an entry returns
 * a new heap object.
 */
#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/BinaryFileStream.h"
#include "core/DataFileStream.h"
#include "core/FileStream.h"
#include "core/XmlFileStream.h"
#include "recorder/ElementRecorder.h"
#include "recorder/EnvelopeElementRecorder.h"
#include "recorder/EnvelopeNodeRecorder.h"
#include "recorder/NodeRecorder.h"

// The recorders and output streams whose records can rebuild them.
void enterRecorderClasses(FEM_ObjectBrokerAllClasses &broker) {
    broker.streams.add(1, []() -> TVL_Stream * { return new FileStream(2); });
    broker.streams.add(3, []() -> TVL_Stream * { return new XmlFileStream(4); });
    broker.streams.add(4, []() -> TVL_Stream * { return new DataFileStream(2); });
    broker.streams.add(7, []() -> TVL_Stream * { return new BinaryFileStream(); });
    broker.recorders.add(1, []() -> Recorder * { return new ElementRecorder(); });
    broker.recorders.add(2, []() -> Recorder * { return new NodeRecorder(); });
    broker.recorders.add(3, []() -> Recorder * { return new EnvelopeNodeRecorder(); });
    broker.recorders.add(4, []() -> Recorder * { return new EnvelopeElementRecorder(); });
}
