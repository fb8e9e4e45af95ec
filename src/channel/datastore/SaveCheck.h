#ifndef SaveCheck_h
#define SaveCheck_h

class Domain;
class FEM_ObjectBrokerAllClasses;

// Whether a save of the Domain can be written whole and read back: every element, constraint,
// load pattern, load of a pattern and parameter is sent in a dry pass to a channel that keeps nothing and
// hands out no database tags (it answers as a datastore, so that the classes a datastore cannot
// hold say so), and the class of each must be one the broker can make again from its record.
// Nodes always have a record. An object that refuses says so to the channel (Channel::refuseRecord),
// and the first refusal of a component's send, the innermost object that refused, is named
// beside the component that holds it.
//
// A load pattern, its series and their path values note the channel they last sent to and send
// everything again to another: after a dry pass their next save sends them whole, which costs a
// save nothing in correctness and happens only when the model has changed. A model that passed is
// not walked again until its change stamp moves (a component added or removed), a pattern's
// contents change (a ground motion added) or a parameter comes, goes or reaches further; what a
// cached pass could miss, a record that refuses in some states only, the datastore refuses as a
// whole.
//
// Returns 0, or -1 for the first component that cannot be saved, after the messages of its send and
//   "WARNING save - <family> <tag> (<class>) of <kind> <tag> (<class>) cannot be saved: <reason>; nothing was written\n"
// (the first part only when the innermost refusing object is not the component itself; a class
// without a name of its own is named by its class tag). Nothing is written to any store.
int checkDomainCanBeSaved(Domain &theDomain, const FEM_ObjectBrokerAllClasses &theBroker);

#endif
