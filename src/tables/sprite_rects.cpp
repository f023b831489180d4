// Sprite rectangles of the picture archives.
//
// Catalogue (ImageId: picture):
//   0..79      sprite font, fixed 16x16 grid on sheet 0 at (0, 944)
//   80..167    icons (sheet 0): player panels, captions, life icons, style
//              badges, gems, banners, flash, gauge and bar pieces, combo
//              digits, area titles, player markers, style icons 133..141,
//              step numbers 142..158 (143 is also the auto-bomb icon)
//   768..1023  bullet cells, fixed 32x32 grid on sheet 0 at (512, 512)
//   1024..1121 large sprites (sheet 0): KALIX 1024.., AMORVINE 1096..,
//              spark animations 1046/1064/1080, shots, glow, phase-time bar,
//              emblem 1076 and the hurt pictures 1077/1078
//   2048..2200 enemy bank (sheets 1 and 2): title banner 2048, bomb-attack
//              figures and their effects 2049..2095, enemies 2096..2200
//   3072..3076 stage scenery (sheet 3)
//   4082..4095 whole pictures (picture_rects)
#include "tables/sprite_rects.h"

const char* const sheet_paths[SHEET_PATH_COUNT] = {
    "dat/vk01p.dat", "dat/vk02p.dat", "dat/vk03p.dat", "dat/vk11p.dat", "dat/vk20p.dat", "dat/vk21p.dat",
    "dat/vk06p.dat", "dat/vk07p.dat", "dat/vk08p.dat", "dat/vk09p.dat", "dat/vk10p.dat",
};

const SpriteRect icon_rects[ICON_RECORDS + 1] = {
    {0, 644, 320, 40},    // 80 player panel, KALIX
    {328, 788, 112, 16},  // 81 PHASE LEVEL caption
    {460, 320, 48, 16},   // 82 AREA caption
    {444, 788, 64, 16},   // 83 style badge frame, KALIX
    {256, 944, 20, 16},   // 84 life icon
    {460, 360, 20, 16},   // 85 life icon, spent
    {84, 808, 64, 16},    // 86 style badge RUBY
    {152, 808, 64, 16},   // 87 style badge DIAMOND
    {220, 808, 64, 16},   // 88 style badge SAPPHIRE
    {288, 808, 64, 16},   // 89 style badge EMERALD
    {356, 808, 64, 16},   // 90 style badge JET
    {424, 808, 64, 16},   // 91 style badge PEARL
    {256, 960, 32, 32},   // 92 gem
    {460, 104, 32, 32},   // 93 life item
    {0, 100, 256, 64},    // 94 intro banner
    {0, 168, 256, 64},    // 95 alarm banner
    {500, 380, 8, 16},    // 96 decimal point of the FPS readout
    {204, 768, 256, 16},  // 97 boss gauge frame
    {300, 0, 64, 64},     // 98 white flash
    {0, 828, 64, 16},     // 99 slow-frame marker
    {484, 360, 16, 16},   // 100 spare
    {460, 380, 16, 16},   // 101 spare
    {480, 380, 16, 16},   // 102 spare
    {460, 400, 16, 16},   // 103 spare
    {480, 400, 16, 16},   // 104 spare
    {460, 420, 16, 16},   // 105 spare
    {436, 36, 24, 24},    // 106 gem from bullets cleared at a phase end
    {0, 236, 256, 64},    // 107 ALTERBREAK banner
    {464, 36, 24, 24},    // 108 gem from bullets turned by bombs
    {401, 865, 6, 6},     // 109 bar piece, red
    {409, 865, 6, 6},     // 110 bar piece, dim
    {417, 865, 6, 6},     // 111 bar piece, gold
    {425, 865, 6, 6},     // 112 volume bar piece
    {480, 420, 16, 16},   // 113 combo digit 0
    {460, 440, 16, 16},   // 114 combo digit 1
    {480, 440, 16, 16},   // 115 combo digit 2
    {460, 460, 16, 16},   // 116 combo digit 3
    {480, 460, 16, 16},   // 117 combo digit 4
    {460, 480, 16, 16},   // 118 combo digit 5
    {480, 480, 16, 16},   // 119 combo digit 6
    {460, 500, 16, 16},   // 120 combo digit 7
    {480, 500, 16, 16},   // 121 combo digit 8
    {464, 600, 16, 16},   // 122 combo digit 9
    {460, 340, 48, 16},   // 123 HIT caption
    {0, 304, 256, 64},    // 124 AREA 1 title
    {0, 372, 256, 64},    // 125 AREA 2 title
    {0, 440, 256, 64},    // 126 AREA 3 title
    {0, 508, 256, 64},    // 127 AREA 4 title
    {0, 576, 256, 64},    // 128 AREA 5 title
    {0, 808, 80, 16},     // 129 style badge, AMORVINE
    {0, 688, 320, 40},    // 130 player panel, AMORVINE
    {260, 100, 32, 16},   // 131 1P marker
    {460, 248, 32, 16},   // 132 2P marker
    {484, 600, 16, 16},   // 133 style icon, code 1
    {464, 620, 16, 16},   // 134 style icon, code 2
    {484, 620, 16, 16},   // 135 style icon, code 3
    {464, 640, 16, 16},   // 136 style icon, code 4
    {484, 640, 16, 16},   // 137 style icon, code 5
    {460, 660, 16, 16},   // 138 style icon, code 6
    {480, 660, 16, 16},   // 139 style icon, code 7
    {460, 680, 16, 16},   // 140 style icon, code 8
    {480, 680, 16, 16},   // 141 style icon, code 9
    {496, 48, 16, 16},    // 142 step number x2
    {496, 64, 16, 16},    // 143 auto-bomb icon (also the x3 step sprite)
    {496, 80, 16, 16},    // 144 step number x4
    {496, 96, 16, 16},    // 145 step number x5
    {496, 112, 16, 16},   // 146 step number x6
    {496, 128, 16, 16},   // 147 step number x7
    {496, 144, 16, 16},   // 148 step number x8
    {496, 160, 16, 16},   // 149 step number x9
    {496, 176, 16, 16},   // 150 step number x10
    {496, 192, 16, 16},   // 151 step number x11
    {496, 208, 16, 16},   // 152 step number x12
    {496, 224, 16, 16},   // 153 step number x13
    {496, 240, 16, 16},   // 154 step number x14
    {496, 256, 16, 16},   // 155 step number x15
    {496, 272, 16, 16},   // 156 step number x16
    {496, 288, 16, 16},   // 157 step number x17
    {496, 304, 16, 16},   // 158 step number x18
    {460, 700, 16, 16},   // 159 spare
    {360, 848, 96, 8},    // 160 FLUU BREAK caption
    {468, 64, 24, 24},    // 161 bad gem from an automatic counter bomb
    {460, 140, 32, 32},   // 162 spinning star
    {480, 700, 16, 16},   // 163 spare
    {460, 720, 16, 16},   // 164 spare
    {480, 720, 16, 16},   // 165 spare
    {476, 740, 16, 16},   // 166 spare
    {476, 760, 16, 16},   // 167 spare
    {-1, 0, 0, 0},
};

const SpriteRect large_rects[LARGE_RECORDS + 1] = {
    {300, 68, 96, 48},    // 1024 KALIX upper body facing right, frame 0
    {260, 120, 96, 48},   // 1025 KALIX upper body facing right, frame 1
    {360, 120, 96, 48},   // 1026 KALIX upper body facing right, frame 2
    {260, 172, 96, 48},   // 1027 KALIX upper body facing left, frame 0
    {360, 172, 96, 48},   // 1028 KALIX upper body facing left, frame 1
    {260, 224, 96, 48},   // 1029 KALIX upper body facing left, frame 2
    {360, 224, 96, 48},   // 1030 KALIX lower body, frame 0
    {260, 276, 96, 48},   // 1031 KALIX lower body, frame 1
    {360, 276, 96, 48},   // 1032 KALIX lower body, frame 2
    {360, 572, 64, 24},   // 1033 KALIX gun 1 facing right, idle
    {428, 572, 64, 24},   // 1034 KALIX gun 0 facing right, idle
    {260, 588, 64, 24},   // 1035 KALIX gun 1 facing right, firing
    {328, 600, 64, 24},   // 1036 KALIX gun 0 facing right, firing
    {396, 600, 64, 24},   // 1037 KALIX gun 1 facing right, recoil
    {260, 616, 64, 24},   // 1038 KALIX gun 0 facing right, recoil
    {328, 628, 64, 24},   // 1039 KALIX gun 1 facing left, idle
    {396, 628, 64, 24},   // 1040 KALIX gun 0 facing left, idle
    {324, 656, 64, 24},   // 1041 KALIX gun 1 facing left, firing
    {392, 656, 64, 24},   // 1042 KALIX gun 0 facing left, firing
    {324, 684, 64, 24},   // 1043 KALIX gun 1 facing left, recoil
    {392, 684, 64, 24},   // 1044 KALIX gun 0 facing left, recoil
    {436, 0, 64, 32},     // 1045 KALIX tilting part
    {492, 808, 16, 16},   // 1046 hot spark, frame 0 (laser segments use 0..3)
    {68, 828, 16, 16},    // 1047 hot spark, frame 1 (laser segments use 0..3)
    {88, 828, 16, 16},    // 1048 hot spark, frame 2 (laser segments use 0..3)
    {108, 828, 16, 16},   // 1049 hot spark, frame 3 (laser segments use 0..3)
    {128, 828, 16, 16},   // 1050 hot spark, frame 4 (laser segments use 0..3)
    {148, 828, 16, 16},   // 1051 hot spark, frame 5 (laser segments use 0..3)
    {168, 828, 16, 16},   // 1052 hot spark, frame 6 (laser segments use 0..3)
    {188, 828, 16, 16},   // 1053 hot spark, frame 7 (laser segments use 0..3)
    {460, 268, 32, 16},   // 1054 player shot, cell 0
    {460, 288, 32, 16},   // 1055 player shot, cell 1
    {208, 828, 16, 16},   // 1056 spare
    {228, 828, 16, 16},   // 1057 spare
    {248, 828, 16, 16},   // 1058 spare
    {268, 828, 16, 16},   // 1059 spare
    {288, 828, 16, 16},   // 1060 spare
    {308, 828, 16, 16},   // 1061 spare
    {328, 828, 16, 16},   // 1062 spare
    {348, 828, 16, 16},   // 1063 spare
    {368, 828, 16, 16},   // 1064 shot-hit spark, frame 0
    {388, 828, 16, 16},   // 1065 shot-hit spark, frame 1
    {408, 828, 16, 16},   // 1066 shot-hit spark, frame 2
    {428, 828, 16, 16},   // 1067 shot-hit spark, frame 3
    {448, 828, 16, 16},   // 1068 shot-hit spark, frame 4
    {468, 828, 16, 16},   // 1069 shot-hit spark, frame 5
    {488, 828, 16, 16},   // 1070 shot-hit spark, frame 6
    {0, 848, 16, 16},     // 1071 shot-hit spark, frame 7
    {20, 848, 16, 16},    // 1072 spent casing
    {460, 176, 32, 32},   // 1073 thrown projectile
    {368, 0, 64, 64},     // 1074 glow ring
    {0, 788, 160, 16},    // 1075 phase-time bar
    {512, 0, 512, 512},   // 1076 emblem
    {0, 0, 96, 96},       // 1077 KALIX hurt
    {100, 0, 96, 96},     // 1078 AMORVINE hurt
    {40, 848, 16, 16},    // 1079 spare
    {60, 848, 16, 16},    // 1080 blue spark, frame 0
    {80, 848, 16, 16},    // 1081 blue spark, frame 1
    {100, 848, 16, 16},   // 1082 blue spark, frame 2
    {120, 848, 16, 16},   // 1083 blue spark, frame 3
    {140, 848, 16, 16},   // 1084 blue spark, frame 4
    {160, 848, 16, 16},   // 1085 blue spark, frame 5
    {180, 848, 16, 16},   // 1086 blue spark, frame 6
    {200, 848, 16, 16},   // 1087 blue spark, frame 7
    {220, 848, 16, 16},   // 1088 phase-time runner, frame 0
    {240, 848, 16, 16},   // 1089 phase-time runner, frame 1
    {260, 848, 16, 16},   // 1090 phase-time runner, frame 2
    {280, 848, 16, 16},   // 1091 phase-time runner, frame 3
    {300, 848, 16, 16},   // 1092 phase-time runner, frame 4
    {320, 848, 16, 16},   // 1093 phase-time runner, frame 5
    {340, 848, 16, 16},   // 1094 spread-shot casing
    {164, 788, 160, 16},  // 1095 phase-time bar, extended phase
    {260, 328, 96, 48},   // 1096 AMORVINE upper body facing right, frame 0
    {360, 328, 96, 48},   // 1097 AMORVINE upper body facing right, frame 1
    {260, 380, 96, 48},   // 1098 AMORVINE upper body facing right, frame 2
    {360, 380, 96, 48},   // 1099 AMORVINE upper body facing left, frame 0
    {260, 432, 96, 48},   // 1100 AMORVINE upper body facing left, frame 1
    {360, 432, 96, 48},   // 1101 AMORVINE upper body facing left, frame 2
    {260, 484, 96, 48},   // 1102 AMORVINE lower body, frame 0
    {360, 484, 96, 48},   // 1103 AMORVINE lower body, frame 1
    {260, 536, 96, 48},   // 1104 AMORVINE lower body, frame 2
    {324, 712, 64, 24},   // 1105 AMORVINE gun 1 facing right, idle
    {392, 712, 64, 24},   // 1106 AMORVINE gun 0 facing right, idle
    {0, 732, 64, 24},     // 1107 AMORVINE gun 1 facing right, firing
    {68, 732, 64, 24},    // 1108 AMORVINE gun 0 facing right, firing
    {136, 732, 64, 24},   // 1109 AMORVINE gun 1 facing right, recoil
    {204, 732, 64, 24},   // 1110 AMORVINE gun 0 facing right, recoil
    {272, 740, 64, 24},   // 1111 AMORVINE gun 1 facing left, idle
    {340, 740, 64, 24},   // 1112 AMORVINE gun 0 facing left, idle
    {408, 740, 64, 24},   // 1113 AMORVINE gun 1 facing left, firing
    {0, 760, 64, 24},     // 1114 AMORVINE gun 0 facing left, firing
    {68, 760, 64, 24},    // 1115 AMORVINE gun 1 facing left, recoil
    {136, 760, 64, 24},   // 1116 AMORVINE gun 0 facing left, recoil
    {400, 68, 64, 32},    // 1117 AMORVINE tilting part
    {360, 536, 64, 32},   // 1118 AMORVINE cannon, frame 0
    {428, 536, 64, 32},   // 1119 AMORVINE cannon, frame 1
    {460, 212, 32, 32},   // 1120 AMORVINE cannon breech
    {200, 0, 96, 96},     // 1121 AMORVINE entry glow
    {-1, 0, 0, 0},
};

// y / 1024 picks the sheet: 0 is sheet 1, 1 is sheet 2.
const SpriteRect enemy_rects[ENEMY_RECORDS + 1] = {
    {0, 896, 640, 128},     // 2048 title banner
    {796, 1024, 96, 128},   // 2049 RUBY attack figure
    {996, 1024, 16, 16},    // 2050 spare
    {896, 1024, 96, 128},   // 2051 RUBY attack, charging
    {832, 1488, 64, 32},    // 2052 wide beam shot, cell 0
    {136, 1548, 64, 32},    // 2053 wide beam shot, cell 1
    {664, 1156, 96, 128},   // 2054 RUBY attack, firing
    {964, 1260, 48, 24},    // 2055 held shot, cell 0
    {204, 1548, 48, 24},    // 2056 held shot, cell 1
    {764, 1156, 96, 128},   // 2057 SAPPHIRE attack figure, frame 0
    {864, 1156, 96, 128},   // 2058 SAPPHIRE attack figure, frame 1
    {516, 1220, 96, 128},   // 2059 SAPPHIRE attack figure, frame 2
    {616, 1220, 32, 32},    // 2060 SAPPHIRE clock hand
    {516, 1024, 144, 192},  // 2061 SAPPHIRE time field
    {616, 1536, 96, 96},    // 2062 SAPPHIRE afterimage, frame 0
    {716, 1536, 96, 96},    // 2063 SAPPHIRE afterimage, frame 1
    {816, 1536, 96, 96},    // 2064 SAPPHIRE afterimage, frame 2
    {0, 1284, 96, 128},     // 2065 EMERALD attack figure, frame 0
    {100, 1284, 96, 128},   // 2066 EMERALD attack figure, frame 1
    {200, 1284, 96, 128},   // 2067 EMERALD attack figure, frame 2
    {300, 1284, 96, 128},   // 2068 EMERALD attack figure, frame 3
    {976, 1472, 32, 32},    // 2069 fading-in shot, cell 0
    {976, 1508, 32, 32},    // 2070 fading-in shot, cell 1
    {400, 1284, 96, 128},   // 2071 DIAMOND attack figure, frame 0
    {616, 1288, 96, 128},   // 2072 DIAMOND attack figure, frame 1
    {716, 1288, 96, 128},   // 2073 DIAMOND attack figure, frame 2
    {816, 1288, 96, 128},   // 2074 DIAMOND attack figure, frame 3
    {964, 1156, 48, 48},    // 2075 DIAMOND crystal
    {832, 1420, 64, 64},    // 2076 lock-on sight
    {900, 1420, 64, 64},    // 2077 beam-end flash
    {916, 1288, 96, 128},   // 2078 DIAMOND attack, spent
    {500, 1352, 96, 128},   // 2079 JET attack figure, frame 0
    {0, 1416, 96, 128},     // 2080 JET attack figure, frame 1
    {100, 1416, 96, 128},   // 2081 JET attack figure, frame 2
    {0, 1548, 64, 64},      // 2082 barrier farewell flash
    {500, 1484, 96, 32},    // 2083 barrier
    {200, 1416, 96, 128},   // 2084 PEARL attack figure, frame 0
    {300, 1416, 96, 128},   // 2085 PEARL attack figure, frame 1
    {400, 1416, 96, 128},   // 2086 PEARL attack figure, frame 2
    {964, 1208, 48, 48},    // 2087 PEARL orb, right
    {968, 1420, 48, 48},    // 2088 PEARL orb, left
    {600, 1420, 112, 112},  // 2089 PEARL counter figure, frame 0
    {716, 1420, 112, 112},  // 2090 PEARL counter figure, frame 1
    {500, 1536, 112, 112},  // 2091 PEARL counter figure, frame 2
    {68, 1548, 64, 64},     // 2092 slash flash
    {996, 1044, 16, 16},    // 2093 spare
    {996, 1064, 16, 16},    // 2094 spare
    {976, 1544, 32, 16},    // 2095 trail
    {100, 264, 64, 64},     // 2096 KABOCHA, frame 0
    {168, 300, 64, 64},     // 2097 KABOCHA, frame 1
    {236, 300, 64, 64},     // 2098 KABOCHA, frame 2
    {304, 300, 64, 64},     // 2099 KABOCHA, frame 3
    {372, 300, 64, 64},     // 2100 KABOCHA, frame 4
    {440, 300, 64, 64},     // 2101 KABOCHA, frame 5
    {508, 300, 64, 64},     // 2102 KABOCHA, frame 6
    {576, 300, 64, 64},     // 2103 KABOCHA, frame 7
    {988, 0, 32, 32},       // 2104 KABOCHA leaf
    {644, 300, 64, 64},     // 2105 SHARLEY, frame 0
    {712, 300, 64, 64},     // 2106 SHARLEY, frame 1
    {0, 332, 64, 64},       // 2107 SHARLEY, frame 2
    {988, 36, 24, 24},      // 2108 satellite
    {68, 332, 64, 64},      // 2109 GUNABBIT, frame 0
    {780, 336, 64, 64},     // 2110 GUNABBIT, frame 1
    {848, 336, 64, 64},     // 2111 GUNABBIT, frame 2
    {988, 120, 32, 32},     // 2112 GUNABBIT level piece
    {916, 336, 64, 64},     // 2113 ASSROCK
    {832, 268, 80, 64},     // 2114 HELLSHELL body, frame 0
    {916, 268, 80, 64},     // 2115 HELLSHELL body, frame 1
    {0, 536, 80, 48},       // 2116 HELLSHELL shell
    {432, 132, 120, 96},    // 2117 HELLISHER
    {612, 556, 64, 32},     // 2118 missile, frame 0
    {136, 572, 64, 32},     // 2119 missile, frame 1
    {204, 572, 64, 32},     // 2120 missile, frame 2
    {272, 572, 64, 32},     // 2121 missile, frame 3
    {0, 1024, 512, 256},    // 2122 RAPHAEL
    {432, 232, 96, 64},     // 2123 PENPENGUNZ
    {168, 132, 128, 96},    // 2124 COCKSHELL
    {792, 0, 80, 128},      // 2125 HOTROXS, frame 0
    {876, 0, 80, 128},      // 2126 HOTROXS, frame 1
    {0, 132, 80, 128},      // 2127 HOTROXS, frame 2
    {84, 132, 80, 128},     // 2128 HOTROXS, frame 3
    {988, 156, 32, 32},     // 2129 blade
    {136, 368, 64, 64},     // 2130 ATODELIE, frame 0
    {204, 368, 64, 64},     // 2131 ATODELIE, frame 1
    {272, 368, 64, 64},     // 2132 ATODELIE, frame 2
    {340, 368, 64, 64},     // 2133 ATODELIE, frame 3
    {408, 368, 64, 64},     // 2134 MARIENORE body
    {960, 0, 24, 64},       // 2135 MARIENORE stalk
    {988, 192, 32, 32},     // 2136 spinning blade
    {556, 132, 96, 96},     // 2137 DRAVOLUNE
    {0, 0, 128, 128},       // 2138 CHATNOIR
    {132, 0, 128, 128},     // 2139 LE PAILLE AU NEZ
    {264, 0, 128, 128},     // 2140 FANGER
    {396, 0, 128, 128},     // 2141 DRAVOBONE
    {528, 0, 128, 128},     // 2142 DRAVOWING
    {960, 68, 48, 48},      // 2143 CHATNOIR familiar, frame 0
    {84, 536, 48, 48},      // 2144 CHATNOIR familiar, frame 1
    {812, 540, 48, 48},     // 2145 CHATNOIR familiar, frame 2
    {864, 540, 48, 48},     // 2146 YANKEE CORE upper arm
    {916, 540, 48, 48},     // 2147 YANKEE CORE lower arm
    {656, 132, 96, 96},     // 2148 YANKEE CORE
    {408, 572, 64, 16},     // 2149 YANKEE CORE rotor
    {476, 368, 64, 64},     // 2150 ROSSA facing left, frame 0
    {544, 368, 64, 64},     // 2151 ROSSA facing left, frame 1
    {612, 368, 64, 64},     // 2152 ROSSA facing left, frame 2
    {680, 368, 64, 64},     // 2153 ROSSA facing left, frame 3
    {988, 228, 32, 32},     // 2154 ROSSA gun, left
    {0, 400, 64, 64},       // 2155 ROSSA facing right, frame 0
    {68, 400, 64, 64},      // 2156 ROSSA facing right, frame 1
    {748, 404, 64, 64},     // 2157 ROSSA facing right, frame 2
    {816, 404, 64, 64},     // 2158 ROSSA facing right, frame 3
    {780, 300, 32, 32},     // 2159 ROSSA gun, right
    {884, 404, 64, 64},     // 2160 PAMELAH, frame 0
    {952, 404, 64, 64},     // 2161 PAMELAH, frame 1
    {136, 436, 64, 64},     // 2162 PAMELAH, frame 2
    {204, 436, 64, 64},     // 2163 MARIEL
    {272, 436, 64, 64},     // 2164 USA BEAMER left, frame 0
    {340, 436, 64, 64},     // 2165 USA BEAMER left, frame 1
    {408, 436, 64, 64},     // 2166 USA BEAMER left, frame 2
    {476, 436, 64, 64},     // 2167 USA BEAMER left, frame 3
    {544, 436, 64, 64},     // 2168 USA BEAMER left, frame 4
    {612, 436, 64, 64},     // 2169 USA BEAMER left, frame 5
    {680, 436, 64, 64},     // 2170 USA BEAMER right, frame 0
    {0, 468, 64, 64},       // 2171 USA BEAMER right, frame 1
    {68, 468, 64, 64},      // 2172 USA BEAMER right, frame 2
    {748, 472, 64, 64},     // 2173 USA BEAMER right, frame 3
    {816, 472, 64, 64},     // 2174 USA BEAMER right, frame 4
    {884, 472, 64, 64},     // 2175 USA BEAMER right, frame 5
    {756, 132, 96, 96},     // 2176 SAMOHT JR / GABRIEL
    {928, 1488, 48, 72},    // 2177 MARICANOSO
    {952, 472, 64, 64},     // 2178 BALMYA, frame 0
    {136, 504, 64, 64},     // 2179 BALMYA, frame 1
    {204, 504, 64, 64},     // 2180 BALMYA, frame 2
    {272, 504, 64, 64},     // 2181 BALMYA, frame 3
    {744, 540, 64, 48},     // 2182 SCARABE
    {664, 1024, 128, 128},  // 2183 TRAINZ
    {660, 0, 128, 128},     // 2184 CUCURBITA MOSCHATA
    {856, 132, 128, 64},    // 2185 light streak 0
    {856, 200, 128, 64},    // 2186 light streak 1
    {168, 232, 128, 64},    // 2187 light streak 2
    {300, 232, 128, 64},    // 2188 light streak 3
    {532, 232, 96, 64},     // 2189 MADMAX, frame 0
    {632, 232, 96, 64},     // 2190 MADMAX, frame 1
    {732, 232, 96, 64},     // 2191 MADMAX, frame 2
    {0, 264, 96, 64},       // 2192 MADMAX, frame 3
    {300, 132, 128, 96},    // 2193 EL DORADA segment
    {612, 504, 128, 48},    // 2194 ELYSIUM hull
    {340, 572, 64, 32},     // 2195 ELYSIUM deck
    {340, 504, 64, 64},     // 2196 ELYSIUM tower, frame 0
    {408, 504, 64, 64},     // 2197 ELYSIUM tower, frame 1
    {476, 504, 64, 64},     // 2198 ELYSIUM tower, frame 2
    {544, 504, 64, 64},     // 2199 ELYSIUM tower, frame 3
    {984, 336, 32, 32},     // 2200 ELYSIUM lamp
    {-1, 0, 0, 0},
};

const SpriteRect backdrop_rects[BACKDROP_RECORDS + 1] = {
    {128, 0, 128, 512},  // 3072 far columns
    {0, 0, 128, 256},    // 3073 near columns
    {256, 0, 200, 200},  // 3074 disc
    {0, 256, 128, 256},  // 3075 high columns
    {512, 0, 256, 320},  // 3076 floor tile
    {-1, 0, 0, 0},
};

const PictureRect picture_rects[PICTURE_COUNT] = {
    {SHEET_ENEMIES_2, 824, 880, 200, 144},  // 0 loading picture
    {SHEET_BOMB, 0, 0, 512, 512},           // 1 JET strike
    {SHEET_BOMB, 512, 0, 512, 256},         // 2 sword slash
    {SHEET_MENU, 640, 920, 384, 64},        // 3 banner, cut but never drawn
    {-1, 0, 0, 0, 0},                       // 4 never set
    {-1, 0, 0, 0, 0},                       // 5 never set
    {-1, 0, 0, 0, 0},                       // 6 never set
    {-1, 0, 0, 0, 0},                       // 7 never set
    {SHEET_MENU, 640, 440, 192, 480},       // 8 portrait of KALIX
    {SHEET_MENU, 832, 440, 192, 480},       // 9 portrait of AMORVINE
    {SHEET_MENU, 640, 0, 384, 440},         // 10 AMORVINE bomb picture
    {SHEET_MENU, 0, 544, 640, 480},         // 11 menu background
    {SHEET_MENU, 0, 480, 640, 64},          // 12 help bar
    {SHEET_MENU, 0, 0, 640, 480},           // 13 title background
};
