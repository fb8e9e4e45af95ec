#include "core/SimulationInformation.h"

#include "StreamTestFiles.h"
#include "core/XmlFileStream.h"

TEST(SimulationInformation, InputFilesBuildTheDirectoryTree) {
    SimulationInformation info;
    info.addInputFile("model.tcl", "C:/work/run");
    info.addInputFile("history.tcl", "C:/work/run");
    info.addInputFile("loads.tcl", "C:/work/run");
    info.addOutputFile("out.txt", "C:/work/run");
    info.addOutputFile("out.txt", "C:/work/run");
    info.addInputFile("/abs/path/g.tcl", "C:/ignored");

    File &root = const_cast<File &>(info.getFileTree());
    EXPECT_STREQ(root.getDescription(), "C:/");
    File *work = root.getFile("work");
    ASSERT_NE(work, nullptr);
    EXPECT_TRUE(work->isDirectory());
    File *run = work->getFile("run");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->getFile(".."), work);
    EXPECT_EQ(run->getFile("."), run);
    EXPECT_EQ(run->numChildren(), 3) << "model.tcl, loads.tcl and one out.txt; history.tcl ignored";
    ASSERT_NE(run->getFile("model.tcl"), nullptr);
    EXPECT_STREQ(run->getFile("model.tcl")->getDescription(), "Main Input File");
    EXPECT_STREQ(run->getFile("loads.tcl")->getDescription(), "Input File");
    EXPECT_STREQ(run->getFile("out.txt")->getDescription(), "Output File");
    EXPECT_EQ(run->getFile("model.tcl")->getFile("x"), nullptr) << "a file has no children";
    ASSERT_NE(root.getFile("abs"), nullptr) << "an absolute path ignores the directory";
    ASSERT_NE(root.getFile("abs")->getFile("path"), nullptr);
    EXPECT_NE(root.getFile("abs")->getFile("path")->getFile("g.tcl"), nullptr);
    EXPECT_EQ(root.getFile(".."), nullptr);
}

// A history file given first is not added and does not take the main input file's place.
TEST(SimulationInformation, HistoryFileIsNeverTheMainInput) {
    SimulationInformation info;
    info.addInputFile("run_history.tcl", "/w");
    info.addInputFile("model.tcl", "/w");
    File &root = const_cast<File &>(info.getFileTree());
    File *w = root.getFile("w");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getFile("run_history.tcl"), nullptr);
    ASSERT_NE(w->getFile("model.tcl"), nullptr);
    EXPECT_STREQ(w->getFile("model.tcl")->getDescription(), "Main Input File");
    EXPECT_EQ(w->numChildren(), 1);
}

TEST(SimulationInformation, StartClearsTheListsButKeepsTheTexts) {
    SimulationInformation info;
    EXPECT_EQ(info.setTitle(nullptr), -1);
    info.setTitle("T");
    info.addModelType("frame");
    EXPECT_EQ(info.addParameter("E", nullptr), -1);
    info.addParameter("E", "29000");
    EXPECT_STREQ(info.getEndDate(), " ");
    info.end();
    EXPECT_GT(strlen(info.getEndDate()), 10u);
    info.start();
    EXPECT_STREQ(info.getTitle(), "T");
    EXPECT_EQ(info.getModelTypes().size(), 0);
    EXPECT_EQ(info.getParameterNames().size(), 0);
    EXPECT_STREQ(info.getEndDate(), " ");
    EXPECT_EQ(info.getModelTypes().get(0), nullptr);
}

using SimulationInformationXml = StreamFiles;

TEST_F(SimulationInformationXml, RecordWithoutTitleHasNoTitleElement) {
    SimulationInformation info;
    info.addInputFile("m.tcl", "/home/u");
    info.addElementType("truss");
    std::string name = path("r.xml");
    {
        XmlFileStream s(4);
        s.setFile(name.c_str(), 0);
        s.open();
        info.Print(s);
        s.close();
    }
    std::string text = contents(name);
    EXPECT_EQ(text.find("<title>"), std::string::npos);
    EXPECT_NE(text.find("<startDate>"), std::string::npos);
    EXPECT_NE(text.find("<SimulationElementType>truss</SimulationElementType>"), std::string::npos);
    EXPECT_NE(text.find("<Directory name=\"home\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<File name=\"m.tcl\"/>"), std::string::npos) << text;
    std::string cmd = "xmllint --noout '" + name + "' 2>/dev/null";
    EXPECT_EQ(system(cmd.c_str()), 0) << text;
}
