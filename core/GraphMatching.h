#pragma once

#include "CellSet.h"

#include <array>
#include <vector>

// Maximum matchings in a graph on at most 256 vertices, the rows of a
// cover: Edmonds' search for augmenting paths, which shrinks each odd cycle
// it meets (a blossom) to one vertex. The cover search uses it to bound the
// covers whose columns each meet at most three rows left.
namespace core {

// Vertex v's mate, or -1 where v is left unmatched.
using TMates = std::array<int, 256>;

// Augments Mates, a matching of the graph on Vertices (its entries for
// other vertices are ignored), to a maximum one, and returns its size.
// Adjacent[v] holds v's neighbours, for each v of Vertices (256 entries);
// edges to vertices outside Vertices are left out. A matching carried over
// from a larger vertex set needs only the few paths its lost vertices left.
int MaximumMatching(const std::vector<CellSet> &Adjacent, const CellSet &Vertices, TMates &Mates);

// Given a maximum matching of the graph on Vertices, the vertices that some
// maximum matching leaves unmatched: those an alternating path of even
// length joins to an unmatched vertex. Their neighbours outside them are
// what every maximum matching pairs them with (Gallai and Edmonds).
CellSet UnmatchableVertices(const std::vector<CellSet> &Adjacent, const CellSet &Vertices, const TMates &Mates);

}  // namespace core
