#include "newdatafile.h"

namespace street {

namespace {

// Comments start with ";" only by habit: any line outside a section is skipped, so long as it
// is not exactly a header.
constexpr const char *kNewDataFile =
    R"dat(; ============================================================================
;  A NEW CITY - a street data file to make your own
; ============================================================================
;
;  One ward, a map and one short table of each kind. Rename the ward, redraw
;  the map, rewrite the texts; Help > Contents explains every section.
;
;  * A section starts at a line that is exactly its header, such as [Goods]:
;    same letters, same case, no blanks around it. Lines outside sections,
;    like these, are skipped, as long as none is exactly a header.
;  * A table holds a dice line, a count line (how many rows follow) and the
;    rows, one to a line:  Low,High,Text . The dice are rolled and the first
;    row whose High is at least the roll is taken; Low is only for reading.
;  * Every die adds 0 to S, not 1 to S: 1d6 rolls 0 to 6, and 0 and 6 come
;    half as often as the rest. 1d6+2 rolls 2 to 8.
;  * A text that holds a comma goes in double quotes:  4,5,"Dusty, but dry"
; ----------------------------------------------------------------------------

; The ward names: an unread line, how many names, then one name a line (up
; to six). This city has one ward; for another, add its name here and a
; [Ward1] table below, and so on up to [Ward5].
[WardNames]
(this line is not read: it stands where a table has its dice line)
1
Old Town

; The map, right after the ward names: 9 rows of 18 letters. J street,
; K free lot (buildings go only there), L to P other empty ground, A to I a
; building that belongs to the map itself (this C is a shrine).
[City Map]
KKKKKJKKKKKKJKKKKL
KKCKKJKKKKKKJKKKKK
KKKKKJKKKKKKJKKKKK
JJJJJJJJJJJJJJJJJJ
KKKKKJKKKKKKJKKKKK
KKKKKJKKKKKKJKKKKK
KKKKKJKKKKKKJKKKKK
JJJJJJJJJJJJJJJJJJ
LLKKKKKKKKKKKKKKNN

; The ward's table gives each building its class: B humble, C middling,
; D grand. 1d10 rolls 0 to 10.
[Ward0]
1d10
3
0,5,B
6,8,C
9,10,D

; What a building of each class looks like, one table for each class that
; a ward table gives. 1d3 rolls 0 to 3: each row here is an even chance.
[CLASS B]
1d3
2
0,1,A cottage of wattle and daub under a sagging thatch.
2,3,"Two rooms of rough stone, with a smoke hole for a chimney."

[CLASS C]
1d3
2
0,1,"Two storeys of honest brick, with green shutters."
2,3,Timber-framed and limewashed under a slate roof.

[CLASS D]
1d3
2
0,1,"Pale limestone, three storeys, behind a walled forecourt."
2,3,Red brick with white stone corners and tall leaded windows.

; What the building is: one roll, then the column of its class. A row is
; Low, High and three types: for class B, for class C and for class D.
; The map's picture comes from words in the type (Temple, Inn, Shop, Office,
; Warehouse, mage, Residence, partment, welling); a type that begins with
; Shop or Warehouse gets goods, and one that begins with Temple a god.
[Function]
1d10
6
0,1,"Inn","Inn","Inn"
2,3,"Shop, Baker","Shop, Chandler","Shop, Goldsmith"
4,4,"Warehouse, Grain Store","Warehouse, Wool Hall","Office, Magistrate"
5,5,"Temple, Wayside Shrine","Hedge-mage's Hut","Temple, Great Temple"
6,8,"Dwelling, Cottage","Apartments, over a Shop","Residence, Town House"
9,10,"Dwelling, Hovel","Dwelling, Row House","Residence, Manor"

; The state the building is in. 2d3 rolls 0 to 6 and piles up in the middle.
[Condition]
2d3
3
0,1,"Falling down, and the roof lets in the rain."
2,4,Plain and sound.
5,6,"Freshly painted, with flowers at every window."

; A shop's or a warehouse's goods; a warehouse's notes add a blank and its
; contents.
[Goods]
1d3
2
0,1,"Bread, flour and honey"
2,3,Candles and lamp oil

[Contents]
1d3
2
0,1,stacked to the rafters
2,3,waiting for the next barge

; A temple's notes read "Temple to the " and this text.
[Temple]
1d3
2
0,1,River Mother
2,3,Lady of the Harvest

; Details: an unread line, how many details, then one detail a line:
; Label,Types,[Table] . Types is * for every building, or types separated
; by ; (Shop means every type that is Shop or begins with "Shop,"). The
; texts of a detail's table may hold:
;   {[Temple]}  a draw from that table
;   {1d6+2}     a roll of the dice, each die 0 to S as always
;   {Rumour}    this building's detail of that label, drawn before it
;   {{ and }}   a brace
[Details]
(this line is not read, as in [WardNames])
1
Rumour,*,[Rumour]

[Rumour]
1d3
2
0,1,They say the owner owes {1d6+2} silver to a moneylender.
2,3,They say the owner prays in secret to the {[Temple]}.

; End of the new city.
)dat";

} // namespace

std::string NewDataFileText()
{
    return kNewDataFile;
}

} // namespace street
