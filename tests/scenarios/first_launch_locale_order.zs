# env: LC_ALL=
# env: LC_MESSAGES=fr_FR.UTF-8
# env: LANG=de_DE.UTF-8
# The first of LC_ALL, LC_MESSAGES and LANG that is set names the language; a later launch keeps
# what was stored whatever the system says then.
frames 1
expect pref jezik "Francuski"
expect text Tekst2 "Mois"
