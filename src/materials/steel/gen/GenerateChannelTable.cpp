// Writes the channel table "00000010.tps2" from ChannelSections.h: one 713-byte record per
// section, every byte the table does not fill set to 0.
//   generate_channel_table <output file>
#include <cstdio>
#include <cstring>

#include "model/record/SubRecords.h"

#include "materials/steel/gen/ChannelSections.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    bool ok = true;
    for (const TChannelSection& s : ChannelSections) {
        TCeownikRec r;
        std::memset(&r, 0, sizeof r);
        r.Name.SetRaw(s.Name); // ASCII names: the same bytes in Windows-1250
        r.H = s.h;
        r.B = s.b;
        r.Tw = s.tw;
        r.Tf = s.tf;
        r.R = s.r;
        r.R1 = s.r1;
        r.Ix = s.Ix;
        r.Iy = s.Iy;
        r.Wx = s.Wx;
        r.Wy = s.Wy;
        ok = ok && std::fwrite(&r, sizeof r, 1, f) == 1;
    }
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::perror(argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
