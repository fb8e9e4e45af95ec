#include "core/RecordSearch.h"

#include <gtest/gtest.h>

// With only a soil value the query's fields are all empty: the 132-character search path
// (the soil only filters the record pages).
TEST(RecordSearchTest, SearchPathEncodesEveryValue) {
    RecordSearch::Criteria soilOnly;
    soilOnly.soil = "D";
    std::string path = RecordSearch::searchPath(soilOnly);
    EXPECT_EQ(path, "/hvt/search?qid=&fault=&mag_lo=&mag_hi=&dist_lo=&dist_hi=&vs30_lo=&vs30_hi=&pga_lo=&pga_hi="
                    "&loc=&format=&latSW=&latNE=&lngSW=&lngNE=");
    EXPECT_EQ(path.size(), 132u);

    RecordSearch::Criteria box;
    box.fault = "strike slip";
    box.magLo = "6.5";
    box.latSW = "-33.5";
    box.latNE = "34&x=1";
    box.lngSW = "-118";
    box.lngNE = "-117";
    path = RecordSearch::searchPath(box);
    EXPECT_NE(path.find("&fault=strike%20slip&mag_lo=6.5&"), std::string::npos);
    EXPECT_NE(path.find("&latSW=-33.5&latNE=34%26x%3D1&lngSW=-118&lngNE=-117"), std::string::npos);
    EXPECT_EQ(RecordSearch::percentEncode("a\nb/c"), "a%0Ab%2Fc");
}
