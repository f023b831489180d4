#include "tables/display_strings.h"

const char* const display_strings[DISPLAY_STRING_COUNT] = {
    "NEW GAME",                                                             // 0
    "CONTINUE",                                                             // 1
    "PRACTICE",                                                             // 2
    "MISSION MODE",                                                         // 3
    "RESULT",                                                               // 4
    "REPLAY",                                                               // 5
    "CONFIG",                                                               // 6
    "QUIT GAME",                                                            // 7
    "DEFAULT LIVES",                                                        // 8
    "AUTO BOMB",                                                            // 9
    "FLUUSCREEN MODE",                                                      // 10
    "FRAME RATE",                                                           // 11
    "FRAME CONTROL",                                                        // 12
    "COLOUR MODE",                                                          // 13
    "PLAY SOUND",                                                           // 14
    "BGM VOLUME",                                                           // 15
    "SE VOLUME",                                                            // 16
    "KEY ASSIGN",                                                           // 17
    "EXIT",                                                                 // 18
    "NOVICE",                                                               // 19
    "STANDARD",                                                             // 20
    "ADVANCED",                                                             // 21
    "DEMONIC",                                                              // 22
    "ON",                                                                   // 23
    "OFF",                                                                  // 24
    "60FPS",                                                                // 25
    "30FPS",                                                                // 26
    "32",                                                                   // 27
    "16",                                                                   // 28
    "VSYNC",                                                                // 29
    "TIMER",                                                                // 30
    "NONWAIT",                                                              // 31
    "kalix dunmerow",                                                       // 32
    "amorvine chrome matrix proxy",                                         // 33
    "tova reshel",                                                          // 34
    "PUSH BUTTON TO ENTRY",                                                 // 35
    "PLAYER1",                                                              // 36
    "PLAYER2",                                                              // 37
    "duet play",                                                            // 38
    "LIFE UP",                                                              // 39
    "SHOT",                                                                 // 40
    "MANA ACTION",                                                          // 41
    "BOMB",                                                                 // 42
    "FLIP TURN",                                                            // 43
    "SLOW MOVE",                                                            // 44
    "PAUSE",                                                                // 45
    "FLUU BREAK BONUS",                                                     // 46
    "DEFAULT SETTING",                                                      // 47
    "SHOOT DOWN",                                                           // 48
    "PHASE LEVEL",                                                          // 49
    "BASIC BONUS",                                                          // 50
    "FRICT ACTION",                                                         // 51
    "MAX HITCOMBO",                                                         // 52
    "TOTAL GEMS",                                                           // 53
    "AREA MAGNIFY",                                                         // 54
    "BONUS REVISED",                                                        // 55
    "AREA BONUS",                                                           // 56
    "TIME LEFT",                                                            // 57
    "NOV",                                                                  // 58
    "STD",                                                                  // 59
    "ADV",                                                                  // 60
    "DEM",                                                                  // 61
    "IMP",                                                                  // 62
    "TOTAL",                                                                // 63
    "最初からプレイ",                                                       // 64
    "続きからプレイ",                                                       // 65
    "練習プレイ",                                                           // 66
    "ミッションモード",                                                     // 67
    "これまでの結果",                                                       // 68
    "リプレイ再生",                                                         // 69
    "ゲームの設定",                                                         // 70
    "ゲーム終了",                                                           // 71
    "初期ライフ値設定",                                                     // 72
    "オートボム設定",                                                       // 73
    "フルスクリーンモード設定(起動時のみ有効)",                             // 74
    "1秒間の描画回数設定",                                                  // 75
    "FPS制御方法設定(起動時のみ有効)",                                      // 76
    "画面のカラーモード選択(起動時のみ有効)",                               // 77
    "BGMデバイス選択",                                                      // 78
    "BGM音量設定",                                                          // 79
    "効果音音量設定",                                                       // 80
    "キー割り当て設定",                                                     // 81
    "ひとつ前の画面に戻ります",                                             // 82
    "初心者向けモード(PhaseLevel:1)",                                       // 83
    "標準難易度モード(PhaseLevel:6)",                                       // 84
    "上級者向けモード(PhaseLevel:11)",                                      // 85
    "ザンペロへようこそ!!地獄をみよ!!(PhaseLevel:21固定)",                  // 86
    "",                                                                     // 87
    "↑↓：キャラクタ切り替え",                                               // 88
    "←→：難易度切り替え",                                                   // 89
    "　Ｃ：各種記録詳細一覧",                                               // 90
    "",                                                                     // 91
    "　Ｃ：スコア表示モードに戻る",                                         // 92
    "",                                                                     // 93
    "",                                                                     // 94
    "",                                                                     // 95
    "高機動一点集中タイプ・中級者向け",                                     // 96
    "　重火力広範囲タイプ・初級者向け",                                     // 97
    "一撃離脱近接特化タイプ・上級者向け",                                   // 98
    "",                                                                     // 99
    "",                                                                     // 100
    "",                                                                     // 101
    "",                                                                     // 102
    "",                                                                     // 103
    "ボタン割り当て：ショット(メニュー決定)",                               // 104
    "ボタン割り当て：特殊動作(メニューキャンセル)",                         // 105
    "ボタン割り当て：ボム",                                                 // 106
    "ボタン割り当て：方向転換",                                             // 107
    "ボタン割り当て：低速移動",                                             // 108
    "ボタン割り当て：ゲーム一時停止",                                       // 109
    "",                                                                     // 110
    "デフォルト状態に戻します",                                             // 111
    "Blazing Beeeeeam: 前方集中射撃　RELOAD:速",                            // 112
    "Crystal Gayzer: ロックオンレーザー乱舞　RELOAD:中",                    // 113
    "Mind Over MAtter: 時間停止　RELOAD:激遅",                              // 114
    "Emerald Fountain: 全方位拡散射撃　RELOAD:速",                          // 115
    "Death Beat Rush: 前方強襲打撃　RELOAD:中",                             // 116
    "Circle of Destiny: 耐弾障壁 / Silent Judgement: 貫通連斬　RELOAD:遅",  // 117
    "",                                                                     // 118
    "",                                                                     // 119
    "MATRIX RUBY",                                                          // 120
    "MATRIX DIAMOND",                                                       // 121
    "MATRIX SAPPHIRE",                                                      // 122
    "MATRIX EMERALD",                                                       // 123
    "MATRIX JET",                                                           // 124
    "MATRIX PEARL",                                                         // 125
    "CRAVENSPIRE",                                                          // 126
    "MURAKUMO",                                                             // 127
    "KAZEKIRI",                                                             // 128
    "IKARUGA",                                                              // 129
    "VELKANTHORIS ver0.13",                                                 // 130
    "DirectX初期化成功",                                                    // 131
    "画像データ読込中",                                                     // 132
    "画像データ展開中",                                                     // 133
    "音声データ読込中",                                                     // 134
    "ゲーム起動開始...",                                                    // 135
    "",                                                                     // 136
    "",                                                                     // 137
    "kalix///RUBY",                                                         // 138
    "/////DIAMOND",                                                         // 139
    "////SAPPHIRE",                                                         // 140
    "/////EMERALD",                                                         // 141
    "/////////JET",                                                         // 142
    "///////PEARL",                                                         // 143
    "amorvine",                                                             // 144
    "tovaMURAKUMO",                                                         // 145
    "////KAZEKIRI",                                                         // 146
    "/////IKARUGA",                                                         // 147
    "total counts",                                                         // 148
    "MAX ALTERBREAK",                                                       // 149
    "TOTAL CREDITS",                                                        // 150
    "CLEAR COUNTS",                                                         // 151
    "PRACTICE",                                                             // 152
    "",                                                                     // 153
    "",                                                                     // 154
    "",                                                                     // 155
    "",                                                                     // 156
    "",                                                                     // 157
    "",                                                                     // 158
    "",                                                                     // 159
};

const char* display_string(int index)
{
    if (index < 0 || index >= DISPLAY_STRING_COUNT) return "";
    return display_strings[index];
}
