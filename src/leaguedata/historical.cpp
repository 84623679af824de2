#include "leaguedata/historical.h"

#include <mutex>

#include "frame/errortrap.h"
#include "frame/random.h"
#include "platform/textvalue.h"

StrArray<1> gRivalryGroup(ArrayBounds{1, 40});
StrArray<1> gRivalryRegion(ArrayBounds{1, 40});

namespace {

struct NegroSeasons {
    int league;
    int first, last; // seasons with the same texts
    const char* teams;
    const char* names;
};

// Each league's seasons; consecutive seasons with identical texts share a row.
const NegroSeasons kNegroSeasons[] = {
    {7, 1920, 1920, "SLG,SLG|KCM,KCM|ABC,IN4|DS,DT1|COG,CG1|CAG,CAG|CSW,CUW|DM,DAY",
     "St Louis Giants|Kansas City Monarchs|Indianapolis ABCs|Detroit Stars|Chicago Giants|Chicago American Giants|Cuban Stars West|Dayton Marcos"},
    {7, 1921, 1921, "SLG,SLG|KCM,KCM|ABC,IN4|DS,DT1|COG,CG1|CAG,CAG|CSW,CNN|COB,CB1",
     "St Louis Giants|Kansas City Monarchs|Indianapolis ABCs|Detroit Stars|Chicago Giants|Chicago American Giants|Cincinnati Cuban Stars|Columbus Buckeyes"},
    {7, 1922, 1922, "SLS,SSN|KCM,KCM|ABC,IN4|DS,DT1|PK,PTK|CAG,CAG|CSW,CUW|CTS,CV1",
     "St Louis Stars|Kansas City Monarchs|Indianapolis ABCs|Detroit Stars|Pittsburgh Keystones|Chicago American Giants|Cuban Stars West|Cleveland Tate Stars"},
    {7, 1923, 1923, "SLS,SSN|KCM,KCM|ABC,IN4|DS,DT1|CAG,CAG|CSW,CUW|MB,ML4|TT,TLN",
     "St Louis Stars|Kansas City Monarchs|Indianapolis ABCs|Detroit Stars|Chicago American Giants|Cuban Stars West|Milwaukee Bears|Toledo Tigers"},
    {7, 1924, 1924, "SLS,SSN|KCM,KCM|ABC,IN4|DS,DT1|BBB,BIR|CAG,CAG|CSW,CUW|MRS,MEM|CBN,CV2",
     "St Louis Stars|Kansas City Monarchs|Indianapolis ABCs|Detroit Stars|Birmingham Black Barons|Chicago American Giants|Cuban Stars West|Memphis Red Sox|Cleveland Browns"},
    {7, 1925, 1925, "SLS,SSN|KCM,KCM|ABC,IN4|DS,DT1|BBB,BIR|CAG,CAG|CSW,CUW|MRS,MEM",
     "St Louis Stars|Kansas City Monarchs|Indianapolis ABCs|Detroit Stars|Birmingham Black Barons|Chicago American Giants|Cuban Stars West|Memphis Red Sox"},
    {7, 1926, 1926, "SLS,SSN|KCM,KCM|ABC,IN4|DS,DT1|DM,DAY|CAG,CAG|CSW,CUW|CEL,CV3",
     "St Louis Stars|Kansas City Monarchs|Indianapolis ABCs|Detroit Stars|Dayton Marcos|Chicago American Giants|Cuban Stars West|Cleveland Elites"},
    {7, 1927, 1927, "SLS,SSN|KCM,KCM|BBB,BIR|DS,DT1|MRS,MEM|CAG,CAG|CSW,CUW|CHT,CV4",
     "St Louis Stars|Kansas City Monarchs|Birmingham Black Barons|Detroit Stars|Memphis Red Sox|Chicago American Giants|Cuban Stars West|Cleveland Hornets"},
    {7, 1928, 1928, "SLS,SSN|KCM,KCM|BBB,BIR|DS,DT1|MRS,MEM|CAG,CAG|CSW,CUW|CTG,CV5",
     "St Louis Stars|Kansas City Monarchs|Birmingham Black Barons|Detroit Stars|Memphis Red Sox|Chicago American Giants|Cuban Stars West|Cleveland Tigers"},
    {7, 1929, 1929, "SLS,SSN|KCM,KCM|BBB,BIR|DS,DT1|MRS,MEM|CAG,CAG|CSW,CUW",
     "St Louis Stars|Kansas City Monarchs|Birmingham Black Barons|Detroit Stars|Memphis Red Sox|Chicago American Giants|Cuban Stars West"},
    {7, 1930, 1930, "SLS,SSN|KCM,KCM|BBB,BIR|DS,DT1|MRS,MEM|CAG,CAG|CSW,CUW|NEG,NSH|LVB,LS4",
     "St Louis Stars|Kansas City Monarchs|Birmingham Black Barons|Detroit Stars|Memphis Red Sox|Chicago American Giants|Cuban Stars West|Nashville Elite Giants|Louisville Black Caps"},
    {7, 1931, 1931, "SLS,SSN|CCU,CV6|AB2,IN5|DS,DT1|LOW,LS4|CC2,CAG",
     "St Louis Stars|Cleveland Cubs|Indianapolis ABCs|Detroit Stars|Louisville White Sox|Chicago Columbia Giants"},
    {8, 1933, 1933, "PC,PTC|SOX,BLS|ID,DI1|NEG,NSH|CAG,CAG|AG,AKR|CBB,CB2|HG,HOM|CG,CV7",
     "Pittsburgh Crawfords|Baltimore Sox|Ind ABCs Det Stars|Nashville Elite Giants|Chicago American Giants|Akron Grays|Columbus Blue Birds|Homestead Grays|Cleveland Giants"},
    {8, 1934, 1934, "PC,PTC|BBS,BLS|ND,NW1|NEG,NSH|CAG,CAG|PS,PH5|PBG,PH6|CRS,CV8",
     "Pittsburgh Crawfords|Baltimore Black Sox|Newark Dodgers|Nashville Elite Giants|Chicago American Giants|Philadelphia Stars|Philadelphia Bacharach Giants|Cleveland Red Sox"},
    {8, 1935, 1935, "PC,PTC|HG,HOM|ND,NW1|CEG,NSH|CAG,CAG|PS,PH5|NYC,NY6|BE,BRN",
     "Pittsburgh Crawfords|Homestead Grays|Newark Dodgers|Columbus Elite Giants|Chicago American Giants|Philadelphia Stars|New York Cubans|Brooklyn Eagles"},
    {8, 1936, 1936, "PC,PTC|HG,HOM|NE,NW2|NBY,NY5|WEG,WEG|PS,PH5|NYC,NY6",
     "Pittsburgh Crawfords|Homestead Grays|Newark Eagles|NY Black Yankees|Washington Elite Giants|Philadelphia Stars|New York Cubans"},
    {8, 1937, 1937, "PC,PTC|HG,HOM|NE,NW2|NBY,NY5|WEG,WEG|PS,PH5",
     "Pittsburgh Crawfords|Homestead Grays|Newark Eagles|NY Black Yankees|Washington Elite Giants|Philadelphia Stars"},
    {8, 1938, 1938, "PC,PTC|BEG,BLG|HG,HOM|NE,NW2|NBY,NY5|SEN,WBS|PS,PH5",
     "Pittsburgh Crawfords|Baltimore Elite Giants|Homestead Grays|Newark Eagles|NY Black Yankees|Washington Black Senators|Philadelphia Stars"},
    {8, 1939, 1939, "TC,TLC|BEG,BLG|HG,HOM|NE,NW2|NBY,NY5|NYC,NY6|PS,PH5",
     "Toledo Crawfords|Baltimore Elite Giants|Homestead Grays|Newark Eagles|NY Black Yankees|New York Cubans|Philadelphia Stars"},
    {8, 1940, 1942, "BEG,BLG|HG,HOM|NE,NW2|NBY,NY5|NYC,NY6|PS,PH5",
     "Baltimore Elite Giants|Homestead Grays|Newark Eagles|NY Black Yankees|New York Cubans|Philadelphia Stars"},
    {8, 1943, 1943, "BEG,BLG|HG,HOM|HSS,HSL|NE,NW2|NBY,NY5|NYC,NY6|PS,PH5",
     "Baltimore Elite Giants|Homestead Grays|Harrisburg StL Stars|Newark Eagles|NY Black Yankees|New York Cubans|Philadelphia Stars"},
    {8, 1944, 1948, "BEG,BLG|HG,HOM|NE,NW2|NBY,NY5|NYC,NY6|PS,PH5",
     "Baltimore Elite Giants|Homestead Grays|Newark Eagles|NY Black Yankees|New York Cubans|Philadelphia Stars"},
    {9, 1937, 1937, "CAG,CAG|BBB,BIR|CT,CI1|DTS,DT2|IA,IN6|KCM,KCM|MRS,MEM|SL2,SSA",
     "Chicago American Giants|Birmingham Black Barons|Cincinnati Tigers|Detroit Stars|Indianapolis Athletics|Kansas City Monarchs|Memphis Red Sox|St Louis Stars"},
    {9, 1938, 1938, "CAG,CAG|BBB,BIR|JRC,JAX|BCA,ATN|KCM,KCM|MRS,MEM|AB3,IN7",
     "Chicago American Giants|Birmingham Black Barons|Jacksonville Red Caps|Atlanta Black Crackers|Kansas City Monarchs|Memphis Red Sox|Indianapolis ABCs"},
    {9, 1939, 1939, "CAG,CAG|CBR,CV9|SL3,SSA|IAB,ATN|KCM,KCM|MRS,MEM|TC,TLC",
     "Chicago American Giants|Cleveland Bears|St Louis Stars|Ind Atlanta Black Crackers|Kansas City Monarchs|Memphis Red Sox|Toledo Crawfords"},
    {9, 1940, 1940, "BBB,BIR|CAG,CAG|CBR,CV9|SNS,SNO|TIC,IN8|KCM,KCM|MRS,MEM",
     "Birmingham Black Barons|Chicago American Giants|Cleveland Bears|St Louis New Orleans Stars|Toledo Indianapolis Crawfords|Kansas City Monarchs|Memphis Red Sox"},
    {9, 1941, 1941, "BBB,BIR|CAG,CAG|SNS,SNO|JRC,JAX|KCM,KCM|MRS,MEM",
     "Birmingham Black Barons|Chicago American Giants|St Louis New Orleans Stars|Jacksonville Red Caps|Kansas City Monarchs|Memphis Red Sox"},
    {9, 1942, 1942, "BBB,BIR|CAG,CAG|CCB,CCB|JRC,JAX|KCM,KCM|MRS,MEM",
     "Birmingham Black Barons|Chicago American Giants|Cincinnati Cleveland Buckeyes|Jacksonville Red Caps|Kansas City Monarchs|Memphis Red Sox"},
    {9, 1943, 1943, "BBB,BIR|CAG,CAG|CBE,CVB|CC,CI2|KCM,KCM|MRS,MEM",
     "Birmingham Black Barons|Chicago American Giants|Cleveland Buckeyes|Cincinnati Clowns|Kansas City Monarchs|Memphis Red Sox"},
    {9, 1944, 1945, "BBB,BIR|CAG,CAG|CBE,CVB|CIC,CIA|KCM,KCM|MRS,MEM",
     "Birmingham Black Barons|Chicago American Giants|Cleveland Buckeyes|Cincinnati Indianapolis Clowns|Kansas City Monarchs|Memphis Red Sox"},
    {9, 1946, 1946, "BBB,BIR|CAG,CAG|CBE,CVB|CIC,IN9|KCM,KCM|MRS,MEM",
     "Birmingham Black Barons|Chicago American Giants|Cleveland Buckeyes|Cincinnati Indianapolis Clowns|Kansas City Monarchs|Memphis Red Sox"},
    {9, 1947, 1947, "BBB,BIR|CAG,CAG|CBE,CVB|CIC,IN9|KCM,KCM|MRS,MEM",
     "Birmingham Black Barons|Chicago American Giants|Cleveland Buckeyes|Cincinnnati Indianapolis Clowns|Kansas City Monarchs|Memphis Red Sox"},
    {9, 1948, 1948, "BBB,BIR|CAG,CAG|CBE,CVB|IC,IN9|KCM,KCM|MRS,MEM",
     "Birmingham Black Barons|Chicago American Giants|Cleveland Buckeyes|Indianapolis Clowns|Kansas City Monarchs|Memphis Red Sox"},
    {10, 1923, 1923, "AC,ACY|NLG,NYL|BBS,BLS|CSE,CUE|HIL,HIL|BRG,BRG",
     "Atlantic City Bacharach Giants|NY Lincoln Giants|Baltimore Black Sox|Cuban Stars East|Hilldale Club|Brooklyn Royal Giants"},
    {10, 1924, 1924, "AC,ACY|NLG,NYL|BBS,BLS|CSE,CUE|HBG,HAE|HIL,HIL|BRG,BRG|WP,WSE",
     "Atlantic City Bacharach Giants|NY Lincoln Giants|Baltimore Black Sox|Cuban Stars East|Harrisburg Giants|Hilldale Club|Brooklyn Royal Giants|Washington Potomacs"},
    {10, 1925, 1925, "AC,ACY|NLG,NYL|BBS,BLS|CSE,CUE|HBG,HAE|HIL,HIL|BRG,BRG|WMP,WLE",
     "Atlantic City Bacharach Giants|NY Lincoln Giants|Baltimore Black Sox|Cuban Stars East|Harrisburg Giants|Hilldale Club|Brooklyn Royal Giants|Wilmington Potomacs"},
    {10, 1926, 1926, "AC,ACY|NLG,NYL|BBS,BLS|CSE,CUE|HBG,HAE|HIL,HIL|BRG,BRG|NS,NWS",
     "Atlantic City Bacharach Giants|NY Lincoln Giants|Baltimore Black Sox|Cuban Stars East|Harrisburg Giants|Hilldale Club|Brooklyn Royal Giants|Newark Stars"},
    {10, 1927, 1927, "AC,ACY|NLG,NYL|BBS,BLS|CSE,CUE|HBG,HAE|HIL,HIL|BRG,BRG",
     "Atlantic City Bacharach Giants|NY Lincoln Giants|Baltimore Black Sox|Cuban Stars East|Harrisburg Giants|Hilldale Club|Brooklyn Royal Giants"},
    {10, 1928, 1928, "AC,ACY|NLG,NYL|BBS,BLS|CSE,CUE|PTG,PHE",
     "Atlantic City Bacharach Giants|NY Lincoln Giants|Baltimore Black Sox|Cuban Stars East|Philadelphia Tigers"},
    {11, 1932, 1932, "CAG,CAG|MRM,MNR|NEG,NSH|BBB,BIR|MGS,MTG|MRS,MEM|AB2,IN4|LVB,LS4|LRG,LRS|BCA,ATN",
     "Chicago American Giants|Monroe Monarchs|Nashville Elite Giants|Birmingham Black Barons|Montgomery Gray Sox|Memphis Red Sox|Indianapolis ABCs|Louisville Black Caps|Little Rock Grays|Atlanta Black Crackers"},
    {12, 1932, 1932, "DW,DTW|HG,HOM|BBS,BLS|CUP,CUP|HIL,HIL|WAP,WSW|CLS,CVS|NWB,NWW",
     "Detroit Wolves|Homestead Grays|Baltimore Black Sox|Cuban House of David|Hilldale Club|Washington Pilots|Cleveland Stars|Newark Browns"},
    {13, 1929, 1929, "BBS,BLS|NLG,NYL|HIL,HIL|HG,HOM|AC,ACY|CSE,CUE",
     "Baltimore Black Sox|NY Lincoln Giants|Hilldale Club|Homestead Grays|Atlantic City Bacharach Giants|Cuban Stars East"},
};

struct RivalryRow {
    int slot;
    const char* region;
    const char* teams;
};

const RivalryRow kRivalries[] = {
    {1, "Southeast", "ATL-AN|TB -AN|FLA-AN"},
    {2, "Southwest", "ARI-AN|LA -AN|SD -AN|ANA-AN"},
    {3, "Great Lakes", "MIL-AN|CLE-AN|DET-AN|CHI-AN"},
    {4, "Upper Great Lakes", "MIN-AN|MIL-AN|TOR-AN"},
    {5, "West Coast", "SF -AN|LA -AN|SD -AN|SEA-AN|OAK-AN"},
    {6, "Great Plains", "HOU-AN|TEX-AN|COL-AN|KC -AN"},
    {7, "Mississippi River", "MIN-AN|KC -AN|STL-AN"},
    {8, "Beltway", "WAS-AN|BAL-AN"},
    {9, "Ohio Valley", "CIN-AN|PIT-AN|STL-AN"},
    {10, "Keystone", "PIT-AN|PHI-AN"},
    {11, "New York City", "NY -AN|BRO-AN"},
    {12, "Northeast", "BOS-AN|NY -AN|BRO-AN|MON-AN"},
    {13, "Philadelphia", "PHI-AN|"},
    {14, "Windy City", "CHI-AN|"},
    {15, "Show Me", "STL-AN|KC -AN"},
    {16, "Buckeye", "CLE-AN|CIN-AL"},
    {17, "California", "LA -N|ANA-A|SF - N|OAK-A|SD -N"},
};

struct InjuryRow {
    int id;
    const char* name;
    int pitcherWeight;
    int batterWeight;
};

const InjuryRow kInjuries[] = {
    {1, "Injured in Auto Accident", 10, 10},
    {2, "Alcohol Problem", 10, 10},
    {3, "Undisclosed Family Matter", 30, 30},
    {4, "Left Middle Finger Injury", 50, 70},
    {5, "Right Middle Finger Injury", 50, 70},
    {6, "Left Index Finger Injury", 70, 50},
    {7, "Right Index Finger Injury", 70, 50},
    {8, "Left Ankle Sprain", 150, 200},
    {9, "Right Ankle Sprain", 150, 200},
    {10, "Personal Business", 20, 20},
    {11, "Left Wrist Sprain", 60, 60},
    {12, "Right Wrist Sprain", 60, 60},
    {13, "Sore Back", 100, 100},
    {14, "Bruised Left Thigh", 50, 50},
    {15, "Bruised Right Thigh", 50, 50},
    {16, "Strained Right Groin", 100, 100},
    {17, "Sore Left Shoulder", 40, 40},
    {18, "Sore Right Shoulder", 40, 40},
    {19, "Blood Poisening", 2, 2},
    {20, "The Flu", 50, 50},
    {21, "Undisclosed Injury", 50, 50},
    {22, "Sore Left Arm", 150, 50},
    {23, "Sore Right Arm", 150, 50},
    {24, "Clinical Depression", 3, 3},
    {25, "Sore Ribs - Left Side", 50, 30},
    {26, "Sore Ribs - Right Side", 50, 30},
    {27, "Left Elbow Tendinitis", 50, 50},
    {28, "Right Elbow Tendinitis", 50, 50},
    {29, "Inflamed Left Elbow", 60, 30},
    {30, "Inflamed Right Elbow", 60, 30},
    {31, "Injured Left Hand", 40, 40},
    {32, "Injured Right Hand", 40, 40},
    {33, "Left Leg Contusion", 15, 15},
    {34, "Right Leg Contusion", 15, 15},
    {35, "Left Achilles Tendinitis", 40, 60},
    {36, "Right Achilles Tendinitis", 40, 60},
    {37, "Left Shoulder Tendinitis", 60, 40},
    {38, "Right Shoulder Tendinitis", 60, 40},
    {39, "Plantar Fascitis", 12, 12},
    {40, "Stiff Left Shoulder", 40, 20},
    {41, "Stiff Right Shoulder", 40, 20},
    {42, "Mild Left Hamstring Pull", 50, 40},
    {43, "Mild Right Hamstring Pull", 40, 50},
    {44, "Back Spasms", 50, 50},
    {45, "Shin Splints", 25, 25},
    {46, "Left Heel Spur", 25, 25},
    {47, "Right Heel Spur", 25, 25},
    {48, "Concussion", 50, 50},
    {49, "Broken Nose", 12, 12},
    {50, "Kidney Stones", 2, 2},
    {51, "Pulled Back Muscle", 25, 25},
    {52, "Strained Left Hip Flexor", 10, 20},
    {53, "Strained Right Hip Flexor", 10, 20},
    {54, "Bone Bruise", 20, 20},
    {55, "Bruised Left Heel", 15, 25},
    {56, "Bruised Right Heel", 15, 25},
    {57, "Hairline Fracture - Right Fibula", 25, 25},
    {58, "Hairline Fracture - Left Fibula", 25, 25},
    {59, "Bone Chips - Right Elbow", 50, 25},
    {60, "Bone Chips - Left Elbow", 50, 25},
    {61, "Avulsed Callus Pad - Left Foot", 10, 15},
    {62, "Avulsed Callus Pad - Right Foot", 10, 15},
    {63, "Strained Left Groin", 100, 100},
    {101, "Chest Injury", 25, 25},
    {102, "Groin Injury", 70, 70},
    {103, "Rib Injury - Left Side", 60, 60},
    {104, "Rib Injury - Right Side", 60, 60},
    {105, "Left Hip Injury", 20, 20},
    {106, "Right Hip Injury", 20, 20},
    {107, "Back Injury", 90, 80},
    {108, "Left Foot Injury", 70, 70},
    {109, "Right Foot Injury", 70, 70},
    {110, "Left Shoulder Injury", 120, 50},
    {111, "Right Shoulder Injury", 120, 50},
    {112, "Neck Injury", 15, 15},
    {113, "Left Side Injury", 30, 30},
    {114, "Right Side Injury", 30, 30},
    {115, "Broken Bone - Left Hand", 50, 50},
    {116, "Broken Bone - Right Hand", 50, 50},
    {117, "Strained Left Hamstring", 60, 55},
    {118, "Strained Right Hamstring", 55, 60},
    {119, "Broken Bone - Left Foot", 30, 30},
    {120, "Broken Bone - Right Foot", 30, 30},
    {121, "Inflammation - Left Elbow", 70, 30},
    {122, "Inflammation - Right Elbow", 70, 30},
    {123, "Protruding Disk", 40, 40},
    {124, "Sprained MCL - Left Knee", 20, 80},
    {125, "Sprained MCL - Right Knee", 20, 80},
    {126, "Inflamed rotator cuff", 70, 10},
    {127, "Right Elbow", 60, 40},
    {128, "Left Elbow", 60, 40},
    {129, "Hyperextended Right Knee", 40, 60},
    {130, "Hyperextended Left Knee", 40, 60},
    {131, "Hip Pointer - Left", 30, 30},
    {132, "Hip Pointer - Right", 30, 30},
    {133, "Pulled Left Oblique Muscle", 25, 25},
    {134, "Pulled Right Oblique Muscle", 25, 25},
    {135, "Emergency Appendectomy", 5, 5},
    {136, "Rib Cage Injury", 30, 20},
    {137, "Chronic Arm Fatigue", 80, 2},
    {138, "Bone Chip - Left Foot", 30, 30},
    {139, "Bone Chip - Right Foot", 30, 30},
    {140, "Broken Jaw", 3, 3},
    {141, "Eye Injury", 11, 11},
    {142, "Undisclosed Illness", 25, 25},
    {143, "Chronic Shoulder Pain", 40, 25},
    {144, "Left Ankle Injury", 60, 60},
    {145, "Right Ankle Injury", 6, 6},
    {146, "Separated Tendon - Left Elbow", 40, 25},
    {147, "Separated Tendon - Right Elbow", 40, 25},
    {148, "Broken Big Toe - Left Foot", 4, 4},
    {149, "Broken Big Toe - Right Foot", 4, 4},
    {150, "Right Thigh Injury", 25, 30},
    {151, "Left Thigh Injury", 25, 30},
    {152, "Head Injury", 5, 5},
    {153, "Abdominal Strain", 20, 20},
    {154, "Carpal Tunnel Syndrome", 2, 2},
    {155, "Stress Fracture - Left Leg", 20, 20},
    {156, "Stress Fracture - Right Leg", 20, 20},
    {157, "Chronic Foot Pain", 15, 20},
    {158, "Broken Right Thumb", 0, 15},
    {159, "Broken Left Thumb", 0, 15},
    {160, "Right Arm", 60, 40},
    {161, "Left Arm", 60, 40},
    {162, "Right Wrist", 60, 40},
    {163, "Left Wrist", 60, 40},
    {200, "Broken Left Ankle", 5, 15},
    {201, "Broken Right Ankle", 5, 15},
    {202, "Broken Right Arm", 5, 15},
    {203, "Broken Left Arm", 5, 15},
    {204, "Left Wrist Surgery", 35, 45},
    {205, "Right Wrist Surgery", 35, 45},
    {206, "Left Elbow Surgery", 70, 25},
    {207, "Right Elbow Surgery", 70, 25},
    {208, "Broken Ribs", 40, 40},
    {209, "Broken Left Leg", 15, 15},
    {210, "Broken Right Leg", 15, 15},
    {211, "Broken Collarbone", 15, 15},
    {212, "Broken Bone - Left Hand", 25, 35},
    {213, "Broken Bone - Right Hand", 25, 35},
    {214, "Major Concussion", 20, 20},
    {215, "Dislocated Left Shoulder", 30, 60},
    {216, "Dislocated Right Shoulder", 30, 60},
    {217, "Left Hamstring Tear", 30, 75},
    {218, "Right Hamstring Tear", 30, 75},
    {219, "Left Foot Surgery", 25, 25},
    {220, "Right Foot Surgery", 25, 25},
    {221, "Undisclosed Health Issue", 15, 15},
    {222, "Torn Left Calf Muscle", 20, 40},
    {223, "Torn Right Calf Muscle", 20, 40},
    {224, "Broken Bone in Left Shoulder", 10, 10},
    {225, "Broken Bone in Right Shoulder", 10, 10},
    {226, "Arthroscopic Surgery - Left Knee", 60, 90},
    {227, "Arthroscopic Surgery - Right Knee", 60, 90},
    {228, "Torn Left Biceps", 25, 25},
    {229, "Torn Right Biceps", 25, 25},
    {230, "Herniated Disc in the Back", 50, 50},
    {231, "Herniated Disc in the Neck", 10, 10},
    {232, "Rotator Cuff Soreness", 100, 5},
    {233, "Broken Left Clavicle", 15, 15},
    {234, "Broken Right Clavicle", 15, 15},
    {235, "Broken Thumb - Throwing Hand", 30, 10},
    {236, "Strained Right Quadriceps", 15, 15},
    {237, "Strained Left Quadriceps", 15, 15},
};

// (league 7..13, season 1920..1948, part 0..1), built on first use and kept.
const StrArray<3>& negroTable()
{
    static StrArray<3> table;
    static std::once_flag once;
    std::call_once(once, [] {
        table.dim(ArrayBounds{kLeagueNN1, kLeagueANL}, ArrayBounds{1920, 1948}, ArrayBounds{0, 1});
        for (const NegroSeasons& row : kNegroSeasons)
            for (int season = row.first; season <= row.last; ++season) {
                table.set(row.league, season, 0, row.teams);
                table.set(row.league, season, 1, row.names);
            }
    });
    return table;
}

std::string itemOf(const std::string& text, int n)
{
    size_t start = 0;
    for (int i = 1; i < n; ++i) {
        start = text.find('|', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    size_t end = text.find('|', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The injury list of slots 1 to 300 as "name,pitcher:batter" texts.
StrArray<1> buildInjuryTable()
{
    StrArray<1> t(ArrayBounds{1, 300});
    for (const InjuryRow& r : kInjuries)
        t.set(r.id, std::string(r.name) + "," + std::to_string(r.pitcherWeight) + ":" + std::to_string(r.batterWeight));
    return t;
}

// The weight of an entry: kind 1 the batter weight (after ":"), kind 2 the
// pitcher weight (before ":"); 0 for an empty slot.
int weightOf(const std::string& entry, int kind)
{
    if (entry.empty())
        return 0;
    size_t comma = entry.rfind(',');
    std::string weights = entry.substr(comma + 1);
    size_t colon = weights.find(':');
    return textToInt(kind == 1 ? weights.substr(colon + 1) : weights.substr(0, colon));
}

} // namespace

std::string negroLeagueSeasonText(int league, int season, int column)
{
    return negroTable().value(league, season, column);
}

std::string negroLeagueTeamLookup(int mode, const std::string& key, int league, int season)
{
    const std::string teams = negroLeagueSeasonText(league, season, 0);
    switch (mode) {
    case 1: return holdsMarkerOnce(teams, key + ",") ? "1" : "0";
    case 2: return holdsMarkerOnce(teams, "," + key) ? "1" : "0";
    case 3: break;
    default: return "0";
    }
    if (teams.find(key + ",") == std::string::npos)
        return "0";
    const std::string names = negroLeagueSeasonText(league, season, 1);
    std::string result = "0";
    int n = countMarker(teams, "|") + 1;
    for (int i = 1; i <= n; ++i)
        if (itemOf(teams, i).find(key + ",") != std::string::npos)
            result = itemOf(names, i);
    return result;
}

void rivalryGroupsFill()
{
    gRivalryGroup.reset();
    gRivalryRegion.reset();
    for (const RivalryRow& r : kRivalries) {
        gRivalryRegion.set(r.slot, r.region);
        gRivalryGroup.set(r.slot, r.teams);
    }
}

std::string injuryEntry(int id)
{
    static const StrArray<1> table = buildInjuryTable();
    return table.value(id);
}

std::string injuryApplicator(int id, int kind, int days)
{
    if (id >= 1 && id <= 300) {
        std::string e = injuryEntry(id);
        return e.substr(0, e.find(','));
    }
    if (id != 0 || (kind != 1 && kind != 2))
        return {};
    return trapErrors("injuryApplicator", std::string(), [&] {
        int first, last;
        if (days >= 1 && days <= 20) {
            first = 1;
            last = 63;
        } else if (days >= 21 && days <= 42) {
            first = 100;
            last = 163;
        } else if (days >= 43 && days <= 162) {
            first = 200;
            last = 237;
        } else {
            raiseError(kErrSubscript); // no day class
        }
        long total = 0;
        for (int i = first; i <= last; ++i)
            total += weightOf(injuryEntry(i), kind);
        long x = static_cast<long>(mwcRandomBetween(1, static_cast<int32_t>(total)));
        long s = 0;
        int result = first;
        for (int i = first; i <= last; ++i) {
            int w = weightOf(injuryEntry(i), kind);
            if (w + s >= x) {
                result = i;
                break;
            }
            s += w;
        }
        return numText(result);
    });
}
