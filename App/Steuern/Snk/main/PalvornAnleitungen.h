// The filling-in instructions (PDF) of the gift tax return and its annexes, for the work ids of
// the module's tree: which file each id names, where the installation keeps them and how one is
// opened with the desktop's viewer.
#pragma once
#include <string>

namespace palvorn {
// The file name of the instruction of work id `workId` (1039-1044, 1048); empty for another id.
// 1041, the land annex, has the instruction of the 2016 valuation (§ 205 Abs. 10 BewG) on the
// forms from that valuation on (`bewertung2016`).
std::string AnleitungDatei(unsigned long workId, bool bewertung2016);
// The installed help folder: VARNEL_HILFE when set, else "Hilfe" beside the module library.
std::string HilfeOrdner();
// Opens instruction `datei` from the help folder with the desktop's viewer; false with the
// German reason in `fehler` when it is not installed there or the viewer could not be started.
bool OeffneAnleitung(const std::string& datei, std::string& fehler);
// The viewer that opens a file (the desktop's unless set; nullptr sets it back); true when
// started. Tests set one that only records the file.
using Betrachter = bool (*)(const std::string& pfad);  // as steueranleitung::Betrachter
void SetzeBetrachter(Betrachter betrachter);
}  // namespace palvorn
