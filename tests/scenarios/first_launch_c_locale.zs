# env: LANG=C
# A first launch where the system names no language of the game: English, stored by the first
# menu load as always, with the date month first.
clock 2026-06-15
frames 1
expect pref jezik absent
expect text Naslov "Hello, grown-up!"
tap Tipka7Dugme
expect log "Month Value Changed"
expect text MonthTekst "7"
type DayField 4
type YearField 1990
tap AgeConfirmDugme
expect text LoaderTekst "Getting ready..."
wait 5.6
tap ContinueDugme
frames 2
expect scene 1
expect pref jezik "Engleski"
expect inactive Tekst0
