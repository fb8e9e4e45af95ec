/*
 * Stores a graph vertex's values and its neighbours' tags. An edge is recorded at this end only,
 * so an undirected graph needs addEdge called on both vertices.
 */
#include "analysis/Vertex.h"

#include "core/TVL_Stream.h"

Vertex::Vertex(int tag, int ref, double weight, int color)
    : TaggedObject(tag), myRef(ref), myWeight(weight), myColor(color), myTmp(0), myAdjacency(0, 8)
{
}

Vertex::~Vertex() = default;

void Vertex::setWeight(double newWeight) { myWeight = newWeight; }
void Vertex::setColor(int newColor) { myColor = newColor; }
void Vertex::setTmp(int newTmp) { myTmp = newTmp; }
int Vertex::getRef() const { return myRef; }
double Vertex::getWeight() const { return myWeight; }
int Vertex::getColor() const { return myColor; }
int Vertex::getTmp() const { return myTmp; }

int Vertex::addEdge(int otherTag)
{
    // A self-loop is dropped, so getDegree counts only other vertices.
    if (otherTag == this->getTag())
        return 0;
    // The sorted insert keeps the tags ascending and reports a duplicate instead of storing it
    // twice.
    return myAdjacency.insertSorted(otherTag);
}

int Vertex::getDegree() const { return myAdjacency.Size(); }

const ID &Vertex::getAdjacency() const { return myAdjacency; }

void Vertex::Print(TVL_Stream &s, int flag)
{
    s << this->getTag() << " " << myRef << " ";
    // Flags 1 to 4 choose which values precede the adjacency list; other flags print none of them.
    if (flag == 1)
        s << myWeight << " ";
    else if (flag == 2)
        s << myColor << " ";
    else if (flag == 3)
        s << myWeight << " " << myColor << " ";
    else if (flag == 4)
        s << " weight: " << myWeight << " color: " << myColor << " tmp: " << myTmp << " ";
    s << "ADJACENCY: ";
    for (int i = 0; i < myAdjacency.Size(); i++)
        s << myAdjacency(i) << " ";
    s << "\n";
}
