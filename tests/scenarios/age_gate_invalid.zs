# The age gate refuses what is not a date of birth: a short note for a second, nothing stored.
clock 2026-06-15
frames 1
expect active NeutralAgeScreen
expect inactive LoaderEkran
expect inactive InvalidDate
# Leaving a field checks it: a day of 40 is refused and cleared at once.
type DayField 40
tap YearField
frames 1
expect active InvalidDate
expect text DayTekst ""
wait 1.1
expect inactive InvalidDate
# Month 13: the note, the month emptied, the other fields kept.
type DayField 15
type YearField 2010
type MonthField 13
tap AgeConfirmDugme
expect active InvalidDate
expect text MonthTekst ""
expect text DayTekst "15"
expect text YearTekst "2010"
expect pref PitaoZaAgeGate absent
expect pref ChildBool absent
wait 1.1
expect inactive InvalidDate
# 30 February: every field in range, no such day; the fields keep what was typed.
type MonthField 2
tap DayField
key Backspace
key Backspace
type DayField 30
tap AgeConfirmDugme
expect active InvalidDate
expect text DayTekst "30"
expect pref PitaoZaAgeGate absent
expect pref ChildBool absent
wait 1.1
expect inactive InvalidDate
# Year 1899 and next year are refused and cleared.
tap DayField
tap BrisiDugme
tap BrisiDugme
type DayField 28
tap YearField
key Backspace
key Backspace
key Backspace
key Backspace
type YearField 1899
tap AgeConfirmDugme
expect active InvalidDate
expect text YearTekst ""
wait 1.1
type YearField 2027
tap AgeConfirmDugme
expect active InvalidDate
expect text YearTekst ""
expect pref PitaoZaAgeGate absent
wait 1.1
# Leaving a field empty only lowers its caption; leaving 0 in it shows the note and clears it.
tap DayField
tap BrisiDugme
tap BrisiDugme
tap MonthField
frames 2
expect log "DayChangedFocus"
expect inactive InvalidDate
type DayField 0
tap MonthField
frames 2
expect active InvalidDate
expect text DayTekst ""
expect active NeutralAgeScreen
expect pref ChildBool absent
