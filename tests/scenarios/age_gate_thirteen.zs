# Thirteen years old today is no longer a child.
clock 2026-06-15
frames 1
type MonthField 6
type DayField 15
type YearField 2013
key Return
expect log "date of birth accepted"
expect log "host call InicializeAllAds nije"
expect pref ChildBool nije
expect pref PitaoZaAgeGate aaa
expect active LoaderEkran
