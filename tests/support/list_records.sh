# Counts the lines of a street list as a CSV reader sees them: the ward line and one per record.
# A record whose notes or details hold line breaks runs over several lines of the file, and ends
# at the line end where its quotes are balanced.
#   list_records FILE
list_records() {
    awk '{ quotes += gsub(/"/, "\"") } quotes % 2 == 0 { ended++ } END { print ended + 0 }' "$1"
}
