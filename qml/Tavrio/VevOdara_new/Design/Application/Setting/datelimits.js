.pragma library

// The last day of a month; February has 29 days in every year divisible by 4, which holds for
// every year the clock page accepts (2000 to 2037).
function dayLimit(year, month) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2:
        return year % 4 === 0 ? 29 : 28;
    default:
        return 30;
    }
}
