#ifndef TremvaleVersion_h
#define TremvaleVersion_h

// Product name and version, as the banner, `version` and the run record show them.
#define TREMVALE_PRODUCT "Tremvale"
#define TREMVALE_VERSION "2.3.2"

#endif
