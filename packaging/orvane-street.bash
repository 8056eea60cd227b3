# bash completion for orvane-street                                  -*- shell-script -*-

_orvane_street()
{
    local cur prev words cword
    _init_completion || return

    case $prev in
        --data)
            _filedir dat
            return
            ;;
        --map)
            _filedir png
            return
            ;;
        --from)
            _filedir csv
            return
            ;;
        --table-from)
            _filedir
            return
            ;;
        --pdf)
            _filedir pdf
            return
            ;;
        --uvtt)
            _filedir uvtt
            return
            ;;
        --grid)
            COMPREPLY=($(compgen -W '64 96 128 160' -- "$cur"))
            return
            ;;
        --scale)
            COMPREPLY=($(compgen -W '1 2 3 4' -- "$cur"))
            return
            ;;
        --foundry | --foundry-tables)
            _filedir -d
            return
            ;;
        --output)
            _filedir
            return
            ;;
        --format)
            COMPREPLY=($(compgen -W 'text csv json markdown' -- "$cur"))
            return
            ;;
        --ward)
            COMPREPLY=($(compgen -W '0 1 2 3 4 5' -- "$cur"))
            return
            ;;
        --count | --seed | --streets | --roll | --times | --reroll | --keep | --header)
            return
            ;;
    esac

    COMPREPLY=($(compgen -W '--help --help-all --version --data --from --reroll --keep --ward --count
        --seed --format --output --map --scale --pdf --uvtt --foundry --grid --numbers --streets
        --roll --times --check --odds --foundry-tables --table-from --header' -- "$cur"))
} &&
    complete -F _orvane_street orvane-street

# ex: filetype=sh
