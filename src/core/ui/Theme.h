#pragma once
// The look of the game in one place: colours, type sizes, sprites and
// timings that every screen and popup takes from here.

#include "engine/Math.h"
#include "engine/ui/Label.h"

namespace Tamarind::Theme {

using Engine::Color;

// Palette: warm cream cards and tiles on an evening sky, dark cocoa text,
// orange for selection and emphasis, green for the main action.
inline constexpr Color Cream = Color::Rgb(0xFBF5E9);
inline constexpr Color CreamShade = Color::Rgb(0xEFE3CC);
inline constexpr Color Cocoa = Color::Rgb(0x3B2A20);
inline constexpr Color CocoaSoft = Color::Rgb(0x7A6452);
inline constexpr Color Orange = Color::Rgb(0xF6A524);
inline constexpr Color OrangeDeep = Color::Rgb(0xE8831A);
inline constexpr Color Green = Color::Rgb(0x4DBA3A);
inline constexpr Color GreenDeep = Color::Rgb(0x37962A);
inline constexpr Color Navy = Color::Rgb(0x1E2E52);
// A hinted board tile: a soft sky face under a navy letter.
inline constexpr Color SkySoft = Color::Rgb(0xA8DCF5);
inline constexpr Color NavyPill = Color::Rgb(0x1E2E52, 0.72f);
inline constexpr Color White = Color::White();
inline constexpr Color Shade = Color::Rgb(0x0B1020, 1);
inline constexpr Color ToastBackground = Color::Rgb(0x1E2E52, 0.92f);
inline constexpr Color Disabled = Color::Rgb(0xBDB3A3);
// Drop shadows under cards and buttons.
inline constexpr Color ShadowTint = Color::Rgb(0x1A1030, 0.22f);
// The blocks word list: faint wells for letters still to find, a dark rim
// that keeps a hinted letter readable on any picture, gold for the sparkles.
inline constexpr Color SlotWell = Color::Rgb(0xFFFFFF, 0.3f);
inline constexpr Color HintOutline = Color::Rgb(0x1E2E52, 0.9f);
inline constexpr Color SparkleGold = Color::Rgb(0xFFD24A);
// The sun's caption and number: cocoa on the golden face, ringed in cream.
inline constexpr Color SunText = Cocoa;
inline constexpr Color SunTextOutline = Color::Rgb(0xFFF3C4);

// The round power-up buttons beside a board: a cream face, the stock in an
// orange tag, the gem price in a navy one, the jar's gold rising inside it.
inline constexpr Color PowerUpFace = Cream;
inline constexpr Color StockTag = OrangeDeep;
inline constexpr Color PriceTag = Navy;
inline constexpr Color JarFill = Color::Rgb(0xF6C453, 0.75f);

// The progress strip on the menu: cream discs for levels, sky for the quiz,
// white for the current face inside an orange ring, greyed discs once passed.
inline constexpr Color StripLevel = Cream;
inline constexpr Color StripLevelActive = White;
inline constexpr Color StripQuiz = SkySoft;
inline constexpr Color StripQuizActive = Color::Rgb(0xD6F0FC);
inline constexpr Color StripChange = CreamShade;
inline constexpr Color StripChangeActive = White;
inline constexpr Color StripPassed = Color::Rgb(0x8E8478, 0.9f);
inline constexpr Color StripRing = OrangeDeep;
inline constexpr Color StripGlow = Color::Rgb(0xF6A524, 0.35f);
inline constexpr Color NoColor = Color::Rgb(0xFFFFFF, 0);

// The album of countries: soft paper tints taking turns down its cards, cocoa
// text on them, a green stamp on a finished country.
inline constexpr Color AlbumCards[] = {Color::Rgb(0xFFE3B8), Color::Rgb(0xCDEBD3), Color::Rgb(0xCFE3F7),
                                       Color::Rgb(0xF6D2DC), Color::Rgb(0xE6DDF5)};
inline constexpr Color AlbumStamp = GreenDeep;
inline constexpr Color AlbumBackdrop = Color::Rgb(0xF3E6CF);

// Type sizes in canvas units (1125 wide reference).
inline constexpr float TitleSize = 84;
inline constexpr float HeaderSize = 72;
inline constexpr float ButtonTextSize = 64;
inline constexpr float BodySize = 54;
inline constexpr float SmallSize = 42;

// Metrics.
inline constexpr float CardWidth = 900;
inline constexpr float CardPadding = 64;
inline constexpr float CardGap = 40;
inline constexpr float ButtonHeight = 150;
inline constexpr float ButtonWidth = 560;
inline constexpr float CloseButtonSize = 120;
// The header bar across the top of every screen; boards lay out below it.
inline constexpr float HeaderHeight = 200;

// Sprites built by the content pipeline (white, tinted by the colours above).
inline constexpr const char* CardSprite = "UI/Sprites/RoundedRect64";
inline constexpr const char* ButtonSprite = "UI/Sprites/RoundedRect48";
inline constexpr const char* PillSprite = "UI/Sprites/PillButton";
inline constexpr const char* ShadowSprite = "UI/Sprites/Shadow";
inline constexpr const char* CircleSprite = "UI/Sprites/Circle";
inline constexpr const char* RoundButtonSprite = "UI/Sprites/RoundButton"; // a face over a darker lip
// A board tile with its lip and shadow: a 144-unit face inside a 174-unit
// picture (15 units of shadow room on each side). The slot is a flat face.
inline constexpr const char* LetterTileSprite = "UI/Sprites/LetterTile";
inline constexpr const char* LetterSlotSprite = "UI/Sprites/LetterSlot";
// The thin rim of a slot, drawn over the well of a crossword cell.
inline constexpr const char* LetterSlotEdgeSprite = "UI/Sprites/LetterSlotEdge";
inline constexpr float LetterTileFace = 144;
inline constexpr float LetterTilePicture = 174;
inline constexpr const char* SliderTrackSprite = "UI/Sprites/SliderTrack";
inline constexpr const char* AppBackground = "UI/Backgrounds/AppBackground";
inline constexpr const char* CloseIcon = "UI/Icons/close";
inline constexpr const char* BackIcon = "UI/Icons/back";
inline constexpr const char* GemIcon = "UI/Icons/gem";
inline constexpr const char* TrophyIcon = "UI/Icons/trophy";
inline constexpr const char* CheckIcon = "UI/Icons/check";
inline constexpr const char* LuckyWheelIcon = "UI/Icons/lucky-wheel";
inline constexpr const char* ShuffleIcon = "UI/Icons/shuffle";
inline constexpr const char* HintIcon = "UI/Icons/hint";
inline constexpr const char* TileHintIcon = "UI/Icons/tile-hint";
inline constexpr const char* TargetedHintIcon = "UI/Icons/targeted-hint";
inline constexpr const char* WandIcon = "UI/Icons/wand";
inline constexpr const char* ReportIcon = "UI/Icons/flag";
inline constexpr const char* JarIcon = "UI/Icons/jar";
inline constexpr const char* GiftIcon = "UI/Icons/gift";
inline constexpr const char* SettingsIcon = "UI/Icons/settings";
inline constexpr const char* ProgressIcon = "UI/Icons/map";
inline constexpr const char* SignInIcon = "UI/Icons/user";
inline constexpr const char* LeaderboardIcon = "UI/Icons/sun";
// The two menu characters, one per group of the character test.
inline constexpr const char* MenuCharacterIcon = "UI/Icons/fox";
inline constexpr const char* MenuCharacterIcon2 = "UI/Icons/cat";

// The main menu: the logo's warm letters under a cocoa rim, the play button.
inline constexpr Color LogoFace = Color::Rgb(0xFFC94A);
inline constexpr Color LogoRim = Color::Rgb(0x7A3B12);
inline constexpr float LogoSize = 190;
inline constexpr float PlayTextSize = 80;

// The brilliance sun on the menu and the sparkles that fly into it.
inline constexpr const char* SunIcon = "UI/Icons/sun";
inline constexpr const char* SparkleIcon = "UI/Icons/sparkles";

inline constexpr Engine::FontWeight TitleWeight = Engine::FontWeight::ExtraBold;
inline constexpr Engine::FontWeight BodyWeight = Engine::FontWeight::Bold;

} // namespace Tamarind::Theme
