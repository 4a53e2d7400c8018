// Where the objects of a scene are: in a hunt each is linked to the cell under it, and in the model
// view they form one list. The objects stay their owners', who must unlink them.
#pragma once

#include <cstdint>
#include <vector>

class SWorldGrid;
struct ActorDesc;
struct SParserState;

// An object linked into the model view's scene, which has no grid.
struct SParseQFMV {
    float x = 0.0f;
    float z = 0.0f;
    void* object = nullptr;
    uint8_t flags = 0; // SLinkFlag
};

class SObjectLinks {
public:
    // The lists that it changes, and the state that says which kind of session it is.
    struct Parts {
        SWorldGrid& grid;
        std::vector<SParseQFMV>& sceneItems;
        const SParserState& state;
    };

    struct Cell {
        int x = 0;
        int z = 0;

        bool operator==(const Cell&) const = default;
    };

    explicit SObjectLinks(const Parts& parts) : m_Parts(parts) {}

    // A cell outside the grid is refused, and nothing changes. Of an object's links in one cell, the
    // latest is the one that is taken out or moved.
    void LinkToCell(void* object, uint8_t flags, Cell cell);
    bool UnlinkFromCell(void* object, Cell cell);
    // True at once when the cells are the same.
    bool MoveBetweenCells(void* object, Cell from, Cell to);

    // By points, in either kind of session.
    void Link(void* object, uint8_t flags, double x, double z);
    bool Unlink(void* object, double x, double z);
    bool Move(void* object, double fromX, double fromZ, double toX, double toZ);

    // Appends the objects of a square of cells, row by row. `raw` leaves out those that need resolving.
    void Gather(Cell centre, int radius, bool raw, std::vector<ActorDesc*>& found) const;

private:
    Cell GetCellAt(double x, double z) const;

    Parts m_Parts;
};
