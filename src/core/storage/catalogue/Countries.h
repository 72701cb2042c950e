#pragma once
// Country codes of the player's country key. CH stands for China here.

namespace Tamarind {

enum class Countries : int {
    Asked = -1, Unknown = 0,
    AR = 1, AT = 2, AU = 3, BE = 4, BG = 5, BR = 6, CA = 7, CH = 8, CL = 9, CO = 10,
    CR = 11, CZ = 12, DE = 13, DK = 14, ES = 15, FI = 16, FR = 17, GB = 18, GR = 19, HR = 20,
    HU = 21, ID = 22, IE = 23, IT = 24, LT = 25, MX = 26, MY = 27, NL = 28, NO = 29, PE = 30,
    PL = 31, PR = 32, PT = 33, RO = 34, RS = 35, RU = 36, SE = 37, SG = 38, SI = 39, SK = 40,
    TR = 41, UA = 42, US = 43, EC = 44, AZ = 45, CY = 46, IQ = 47, IN = 48, BA = 49, MD = 50,
    DZ = 51, KZ = 52, MA = 53, EG = 54,
};

} // namespace Tamarind
