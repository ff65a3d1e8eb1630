# The host's language, answered before anything is stored, is the one the first menu shows.
wait 0.5
host PromeniJezik Nemacki
wait 1
expect scene 1
expect pref jezik "Nemacki"
expect text Tekst0 "Spielen"
expect inactive EngleskiTekst
