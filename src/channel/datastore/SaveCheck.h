#ifndef SaveCheck_h
#define SaveCheck_h

class Domain;

// Whether a save of the Domain can be written whole: every element, constraint, and load of a load
// pattern is sent in a dry pass to a channel that keeps nothing and hands out no database tags
// (it answers as a datastore, so that the classes a datastore cannot hold say so). Nodes always
// have a record. The load patterns themselves, their time series and ground motions are not in the
// pass: they note the channel they last sent to, which a dry pass would change; a save that one of
// them refuses is refused by the datastore as a whole.
//
// A model that passed is not walked again until its change stamp moves (a component added or
// removed); what a cached pass could miss, a record that refuses in some states only, the datastore
// refuses as a whole.
//
// Returns 0, or -1 for the first component whose record cannot be sent, after the component's own
// message and "WARNING save - <kind> <tag> (<class>) cannot be saved: its record cannot be sent;
// nothing was written\n". Nothing is written to any store and no component changes.
int checkDomainCanBeSaved(Domain &theDomain);

#endif
