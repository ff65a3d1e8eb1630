# A parent enters a 7-year-old's date of birth on the pad: a child for the host, asked once.
clock 2026-06-15
frames 1
tap MonthField
expect log "MonthChangedFocus"
expect log "focused"
tap Tipka6Dugme
type DayField 15
# The pad types into whichever field has the focus.
tap Tipka1Dugme
tap BrisiDugme
tap Tipka5Dugme
type YearField 2019
expect log "Month Value Changed"
expect log "Day Value Changed"
expect log "Year Value Changed"
tap AgeConfirmDugme
expect log "date of birth accepted"
expect log "host call InicializeAllAds jeste"
expect pref ChildBool jeste
expect pref PitaoZaAgeGate aaa
expect inactive NeutralAgeScreen
expect active LoaderEkran
