# The report opens from the educators' screen with the answers of the days played; the span
# button switches between weeks and days; clearing passes the grown-up check, asks twice and leaves the totals alone.
seed 7
load-scene 1
frames 2
set-pref Tezina 2
set-pref TrenutniNivo 1
clock 2027-01-04
load-scene 2
frames 2
answer right
answer right
answer wrong
clock 2027-01-06
load-scene 1
wait 2
send KontrolaSve PromeniStanje 2
expect active EducatorsEkran
tap IzvestajDugme
expect active IzvestajEkran
expect inactive EducatorsEkran
expect text RedTekst "Addition: 67% right this week"
expect text OsaStaro "11 weeks ago"
expect text NivoiTekst "Highest level won: Easy –  ·  Normal –  ·  Hard –"
tap RasponDugme
expect text OsaStaro "29 days ago"
expect text OsaNovo "today"
tap ObrisiDugme
expect active DecaEkran
expect active ProveraPanel
child pass-check
expect active IzvestajEkran
expect active ObrisiDialog
expect text PitanjeTekst "Clear the whole history?"
tap DaObrisiDugme
expect text PitanjeTekst "Are you sure? The chart starts again from today."
tap NeObrisiDugme
expect inactive ObrisiDialog
expect text RedTekst "Addition: 67% right this week"
tap ObrisiDugme
back
expect active IzvestajEkran
expect inactive ObrisiDialog
expect text RedTekst "Addition: 67% right this week"
tap ObrisiDugme
child pass-check
tap DaObrisiDugme
tap DaObrisiDugme
expect inactive ObrisiDialog
expect text RedTekst "Addition: not practised yet"
expect text PraznoTekst "No answers in this time yet."
expect log "history: cleared"
expect pref Tacni0 2
expect pref Netacni0 1
back
expect active EducatorsEkran
