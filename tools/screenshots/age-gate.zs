# The age gate of the first launch, empty, and with the note after an impossible month.
clock 2026-06-15
frames 2
screenshot docs/screenshots/age-gate.png
type DayField 24
type YearField 2019
type MonthField 13
tap AgeConfirmDugme
tap YearField
wait 0.3
expect active InvalidDate
screenshot docs/screenshots/age-gate-note.png
