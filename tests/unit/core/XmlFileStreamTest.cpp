/*
 * Writes small XML files through XmlFileStream and compares them with the expected text, either
 * whole or in part. The fixture supplies the file paths and reads the files back. Several tests
 * also run an outside XML checker, so that a file must be well-formed as well as match. The stream
 * is closed before its file is read, since closing ends the open elements and writes the root's
 * end tag.
 */
#include "core/XmlFileStream.h"

#include "StreamTestFiles.h"
#include "core/Vector.h"

using XmlFileStreamTest = StreamFiles;

static std::string header() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n <Tremvale\n"
           "  xmlns:xsi = \"http://www.w3.org/2001/XMLSchema-instance\"\n"
           "  xsi:noNamespaceSchemaLocation = \"" +
           XmlFileStream::schemaLocation() + "\">\n";
}

// Relies on the exit status of xmllint, so a machine without that tool gives false just as a
// malformed file does. The single quotes keep a path with blanks in one piece for the shell.
static bool wellFormed(const std::string &file) {
    std::string cmd = "xmllint --noout '" + file + "' 2>/dev/null";
    return system(cmd.c_str()) == 0;
}

TEST_F(XmlFileStreamTest, RecordsInsideADataElement) {
    std::string name = path("d.xml");
    {
        XmlFileStream s(name.c_str(), 0, 4);
        s.tag("Data");
        double a[] = {1, 2}, b[] = {3, 4};
        s.write(Vector(a, 2));
        s.write(Vector(b, 2));
        s.close();
    }
    EXPECT_EQ(contents(name), header() + "    <Data>\n        1 2 \n        3 4 \n        </Data>\n</Tremvale>\n");
    EXPECT_TRUE(wellFormed(name));
}

TEST_F(XmlFileStreamTest, AttributesTextElementsAndEmptyElements) {
    std::string name = path("a.xml");
    {
        XmlFileStream s(name.c_str());
        s.tag("NodeOutput");
        s.attr("nodeTag", 1234567);
        s.attr("x", 0.25);
        // A tag given with text is written whole, start and end, and does not stay open. The
        // endTag below therefore closes NodeOutput, not ResponseType.
        s.tag("ResponseType", "UX");
        s.endTag();
        s.tag("X");
        s.endTag();
        EXPECT_EQ(s.endTag(), -1) << "no open element";
        s.close();
    }
    EXPECT_EQ(contents(name), header() +
                                  "    <NodeOutput nodeTag=\"1234567\" x=\"0.25\">\n"
                                  "        <ResponseType>UX</ResponseType>\n"
                                  "    </NodeOutput>\n"
                                  "    <X/>\n"
                                  "</Tremvale>\n");
}

TEST_F(XmlFileStreamTest, CloseEndsEveryOpenElement) {
    std::string name = path("c.xml");
    {
        XmlFileStream s(name.c_str());
        s.tag("A");
        s.tag("B", "b");
        s.tag("C");
        s.tag("D");
        // Three elements are still open here, as B was complete when written. D has no content and
        // becomes an empty element; C and A then get their end tags, innermost first.
        s.close();
    }
    EXPECT_EQ(contents(name), header() + "    <A>\n        <B>b</B>\n        <C>\n            <D/>\n"
                                         "        </C>\n    </A>\n</Tremvale>\n");
    EXPECT_TRUE(wellFormed(name));
}

// Markup characters in values are escaped; the document stays well-formed and reads back
// the original texts.
TEST_F(XmlFileStreamTest, TextsAndAttributeValuesAreEscaped) {
    std::string name = path("e.xml");
    {
        XmlFileStream s(name.c_str());
        s.tag("T", "a<b & c>d \"q\"");
        s.tag("U");
        s.attr("name", "x\"<&>'y");
        s.tag("V");
        s << "1 < 2 && 3 > 2";
        s.endTag();
        s.endTag();
        s.close();
    }
    std::string text = contents(name);
    EXPECT_NE(text.find("<T>a&lt;b &amp; c&gt;d \"q\"</T>"), std::string::npos) << text;
    // In an attribute value the double quote must be escaped, because it delimits the value; in
    // element text, checked above, it stays as it is. The apostrophe is left alone.
    EXPECT_NE(text.find("name=\"x&quot;&lt;&amp;&gt;'y\""), std::string::npos) << text;
    EXPECT_TRUE(wellFormed(name)) << text;
}

// Content right after tag(name) ends the start tag with "/>"; the later endTag for that element
// then writes nothing, so the document stays well-formed.
TEST_F(XmlFileStreamTest, EndTagAfterAnEmptyElementWritesNothing) {
    std::string name = path("s.xml");
    {
        XmlFileStream s(name.c_str());
        s.tag("Outer");
        s.tag("Inner");
        s << 42;
        s << "\n";
        s.endTag();
        s.tag("Row");
        double v[] = {1.5, 2};
        s.write(v, 2);
        s.endTag();
        s.endTag();
        s.close();
    }
    std::string text = contents(name);
    EXPECT_EQ(text, header() + "    <Outer>\n        <Inner/>\n42\n        <Row/>\n1.5 2 \n    </Outer>\n</Tremvale>\n");
    EXPECT_TRUE(wellFormed(name)) << text;
}

TEST_F(XmlFileStreamTest, BadInputNoNameAndUnopenableFile) {
    XmlFileStream s;
    testing::internal::CaptureStderr();
    EXPECT_EQ(s.open(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "XmlFileStream::open(void) - no file name has been set\n");
    EXPECT_EQ(s.setFile(nullptr), -1);
    // The parent directory does not exist, so the file cannot be opened. The calls that follow
    // must get through without a file, and the warning is looked for in what they print together.
    s.setFile(path("missing/dir/x.xml").c_str());
    testing::internal::CaptureStderr();
    s.tag("A");
    s.attr("b", 1);
    s.endTag();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("WARNING - XmlFileStream::open() - could not open file"), std::string::npos) << err;
}
