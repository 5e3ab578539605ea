# Modelo aparte de Ventana_pH, escrito de nuevo en Python a partir de la
# descripción de la planta (no traducido del código C++), para calcular los
# valores que esperan las pruebas. Incluye su propio Mersenne Twister de 32
# bits con la semilla por omisión (5489).
import math, struct, re

class MT:
    def __init__(self, seed=5489):
        self.mt=[0]*624; self.mt[0]=seed
        for i in range(1,624):
            self.mt[i]=(1812433253*(self.mt[i-1]^(self.mt[i-1]>>30))+i)&0xffffffff
        self.i=624
        self.cuenta=0
    def gen(self):
        if self.i>=624:
            for k in range(624):
                y=(self.mt[k]&0x80000000)|(self.mt[(k+1)%624]&0x7fffffff)
                self.mt[k]=self.mt[(k+397)%624]^(y>>1)^(0x9908b0df if y&1 else 0)
            self.i=0
        y=self.mt[self.i]; self.i+=1
        y^=y>>11; y^=(y<<7)&0x9d2c5680; y^=(y<<15)&0xefc60000; y^=y>>18
        return y&0xffffffff
    def aleatorio(self):
        self.cuenta+=1
        return (self.gen()>>8)/16777216.0

def f32(x): return struct.unpack('f',struct.pack('f',x))[0]
_num=re.compile(r'[ \t]*([+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?)')
def leer(t):
    m=_num.match(t)
    return float(m.group(1)) if m else 0.0
def texto(x):
    if not math.isfinite(x): return None
    s='%.15G'%x
    if s=='-0': s='0'
    return s
def trunc(x): return float(math.trunc(x)) if math.isfinite(x) else x
def redondear(x,n): e=10.0**n; return trunc(x*e+0.5)/e
def truncar(x,n): e=10.0**n; return trunc(x*e)/e
def abajo(x,n): e=10.0**n; return math.floor(x*e)/e
def signo(x): return -1.0 if x<0 else (1.0 if x>0 else 0.0)
def fin(x): return x is not None and math.isfinite(x)

POR_OMISION = {
 'PV_flujo_afluente':'0.165','Concentracion_afluente':'0.10','KA_afluente':'1000',
 'Relacion_molasr_afluente':'1.00','PV_flujo_neutralizante':'0.015',
 'Concentracion_neutralizante':'0.10','Kb_neutralizante':'1000',
 'Relacion_molar_neutralizante':'1.00','OP_FCV':' ','Disociacion_afluente':' ',
 'Disociacion_neutralizante':' ','Residence_time':' ','Volumen_piscina':'5.00',
 'ph_proceso':' ','Tiempo_corrida':'0.00','ph_analisis':' ','PV_salida_analizador':'50',
 'Minimo_pH_analizador':'0.00','Maximo_pH_analizador':'14.0',
 'Tiempo_muestreo_analizador':'10','Tiempo_analisis_analizador':'10',
 'Nivel_ruido_analizador':'1.00','Deriva_analizador':'1.00',
 'Ganancia_control_maestro':'0.10','TI_control_maestro':'1.00','TD_control_maestro':'0.00',
 'SP_pH_efluente':'7.00','PV_al_controlador_maestro':' ','OP_del_controlador_maestro':' ',
 'Ganancia_control_esclavo':'0.1','TI_control_esclavo':'0.1','TD_control_esclavo':'0.00',
 'SP_flujo_en_esclavo':'0.015','OP_controlador_esclavo':'0',
 'Minimo_flujo_neutralizante':'0.00','Maximo_flujo_neutralizante':'0.5',
 'Nivel_ruido_flujo_neutralizante':'1.00','Deriva_flujo_neutralizante':'1.00',
 'Banda_muerta_valvula':'1.00','Sticking_valvula':'0.00','Tiempo_reaccion_valvula':'30.00',
 'Posicion_real_valvula':'50.00','Flujo_medio_afluente':'0.200',
 'Deriva_en_flujo_afluente':'10.00','Ruido_senal_flujo_afluente':'10.00','Text2':'500',
}

class Estado(dict):
    def __getattr__(s,k): return s.get(k,0.0)
    def __setattr__(s,k,v):
        if math.isfinite(v): s[k]=v

class Ventana:
    def __init__(s, gen):
        s.g=gen; s.c=dict(POR_OMISION); s.e=Estado()
        s.maestro='manual'; s.esclavo='manual'; s.valvula='lineal'
        s.timer1=240; s.timer2=720; s.puntos=[]
    def n(s,k): return leer(s.c[k])
    def w(s,k,x):
        t=texto(x)
        if t is not None: s.c[k]=t
    # --- pileta
    def residencia(s):
        Fa=s.n('PV_flujo_afluente'); Fb=s.n('PV_flujo_neutralizante'); V=s.n('Volumen_piscina')
        try: s.e.Tiempo_residencia=V/(Fb+Fa)
        except ZeroDivisionError: pass
    def preparar(s, corte):
        e=s.e
        e.Volumen_mezcla=s.n('Volumen_piscina'); e.Flujo_neutralizante=s.n('PV_flujo_neutralizante')
        e.Conc_afluente=s.n('Concentracion_afluente')
        if e.Conc_afluente<0.00091: e.Conc_afluente=0.00091
        e.Conc_neutralizante=s.n('Concentracion_neutralizante')
        e.Relacion_afluente=s.n('Relacion_molasr_afluente'); e.Relacion_neutralizante=s.n('Relacion_molar_neutralizante')
        e.Constante_Ka=s.n('KA_afluente'); e.Constante_Kb=s.n('Kb_neutralizante')
        Ka,Ca,na=e.Constante_Ka,e.Conc_afluente,e.Relacion_afluente
        try: e.Alfa=(-Ka+math.sqrt(Ka*Ka+4.0*Ka*Ca*na))/(2.0*Ca*na)
        except (ZeroDivisionError,ValueError): pass
        Kb,Cb,nb=e.Constante_Kb,e.Conc_neutralizante,e.Relacion_neutralizante
        try: e.Beta=(-Kb+math.sqrt(Kb*Kb+4.0*Kb*Cb*nb))/(2.0*Cb*nb)
        except (ZeroDivisionError,ValueError): pass
        if corte=='abajo': e.Alfa=abajo(e.Alfa,4); e.Beta=abajo(e.Beta,4)
        if corte=='cero': e.Alfa=truncar(e.Alfa,4); e.Beta=truncar(e.Beta,4)
        e.Carga_neutralizante=1e-07-e.Beta*(nb*Cb)
        e.Carga_afluente=e.Alfa*(Ca*na)
    def mostrar_pileta(s):
        s.w('Disociacion_afluente',s.e.Alfa); s.w('Disociacion_neutralizante',s.e.Beta)
        s.w('Residence_time',s.e.Tiempo_residencia)
    def paso_pileta(s):
        e=s.e; V=e.Volumen_mezcla; Fa=e.Flujo_afluente; Fb=e.Flujo_neutralizante
        Zin=e.Carga_afluente; Zb=e.Carga_neutralizante; Z=e.Carga_piscina; dt=e.Paso_integracion
        f=dt*(Fa+Fb)/V
        if f>1:
            e.Carga_piscina=(Fa*Zin+Fb*Zb)/(Fa+Fb); e.Delta_carga=e.Carga_piscina-Z
        else:
            e.Delta_carga=dt*((Zin-Z)*(Fa/V)+(Zb-Z)*(Fb/V)); e.Carga_piscina=Z+e.Delta_carga
        z=e.Carga_piscina; h=math.sqrt(z*z*0.25+1e-14)+z*0.5
        if not h>0: h=1e-14/(math.sqrt(z*z*0.25+1e-14)-z*0.5)
        e.pH_efluente=-math.log10(h)
    # --- medición
    def ruido_deriva(s,F,kr,kd):
        n=s.n(kr)/100.0; u=s.g.aleatorio(); F=F+(F*n)*(u-0.5)
        d=s.n(kd); u=s.g.aleatorio(); F=F*((u-0.5)*(d/100.0)+1.0)
        return F
    def caracteristica(s, base):
        A=s.e.Apertura_valvula; mn=s.n('Minimo_flujo_neutralizante'); mx=s.n('Maximo_flujo_neutralizante')
        if s.valvula=='lineal': s.w('PV_flujo_neutralizante',(A/100.0)*(mx-mn)+mn)
        if s.valvula=='igual': s.w('PV_flujo_neutralizante', mx*(base**(A/100.0-1.0)) if base==50 else mx*math.exp(A/100.0-1.0))
    def posicion(s):
        s.w('Posicion_real_valvula',s.e.Posicion_valvula); s.c['OP_FCV']=s.c['Posicion_real_valvula']
        s.e.Apertura_valvula=s.n('OP_FCV')
    def tic_valvula(s):
        e=s.e; s.residencia()
        s.c['PV_flujo_afluente']=s.c['Flujo_medio_afluente']
        e.Comando_valvula=s.n('OP_controlador_esclavo'); e.Sticking_actual=s.n('Sticking_valvula')
        if not abs(e.Comando_valvula-e.Posicion_valvula)<e.Sticking_actual:
            e.Tiempo_reaccion=s.n('Tiempo_reaccion_valvula')
            if e.Tiempo_reaccion<=0: e.Tiempo_reaccion=1.0
            e.Velocidad_valvula=100.0/e.Tiempo_reaccion
            V=e.Velocidad_valvula
            if abs(e.Comando_valvula-e.Posicion_valvula)>V*0.5:
                e.Posicion_valvula=e.Posicion_valvula+signo(e.Comando_valvula-e.Posicion_valvula)*V
            if abs(e.Comando_valvula-e.Posicion_valvula)<=V: e.Posicion_valvula=e.Comando_valvula
            if e.Posicion_valvula<0: e.Posicion_valvula=0.0
            e.Posicion_valvula=e.Posicion_valvula-s.n('Banda_muerta_valvula')*signo(e.Comando_valvula-e.Comando_valvula_anterior)
            e.Comando_valvula_anterior=e.Comando_valvula
        s.posicion()
        F=s.ruido_deriva(s.n('PV_flujo_afluente'),'Ruido_senal_flujo_afluente','Deriva_en_flujo_afluente')
        F=redondear(F,3); e.Flujo_afluente=F; s.w('PV_flujo_afluente',F)
        s.caracteristica(50)
        e.Flujo_neutralizante=s.n('PV_flujo_neutralizante')
        M=s.ruido_deriva(s.n('PV_flujo_neutralizante'),'Nivel_ruido_flujo_neutralizante','Deriva_flujo_neutralizante')
        M=redondear(M,3); e.Flujo_neutralizante_medido=M; s.w('PV_flujo_neutralizante',M)
        s.preparar(None); s.mostrar_pileta()
    def inicializar(s, reset):
        e=s.e
        e.Comando_valvula_anterior=s.n('OP_controlador_esclavo')
        s.puntos=[]
        s.residencia(); e.Tiempo_limite=30000.0; e.Paso_integracion=1.0
        s.c['PV_flujo_afluente']=s.c['Flujo_medio_afluente']
        e.Comando_valvula=s.n('OP_controlador_esclavo')
        e.Tiempo_reaccion=s.n('Tiempo_reaccion_valvula')
        if e.Tiempo_reaccion<=0: e.Tiempo_reaccion=1.0
        e.Velocidad_valvula=trunc(10000.0/e.Tiempo_reaccion+0.5)/100.0
        if abs(e.Comando_valvula-e.Posicion_valvula)>e.Velocidad_valvula:
            e.Posicion_valvula=e.Posicion_valvula+signo(e.Comando_valvula-e.Posicion_valvula)*e.Velocidad_valvula
        s.g.aleatorio()
        e.Posicion_valvula=e.Posicion_valvula-s.n('Banda_muerta_valvula')*signo(e.Comando_valvula-e.Comando_valvula_anterior)
        e.Comando_valvula_anterior=e.Comando_valvula
        s.posicion()
        if s.valvula=='lineal' or not reset: s.caracteristica(50)
        else: s.caracteristica('e')
        e.Flujo_neutralizante=s.n('PV_flujo_neutralizante')
        M=s.ruido_deriva(s.n('PV_flujo_neutralizante'),'Nivel_ruido_flujo_neutralizante','Deriva_flujo_neutralizante')
        if not reset: M=redondear(M,3)
        e.Flujo_neutralizante_medido=M; s.w('PV_flujo_neutralizante',M)
        F=s.ruido_deriva(s.n('PV_flujo_afluente'),'Ruido_senal_flujo_afluente','Deriva_en_flujo_afluente')
        if not reset: F=redondear(F,3)
        e.Flujo_afluente=F; s.w('PV_flujo_afluente',F)
        s.preparar('cero' if reset else 'abajo')
        e.Carga_piscina=e.Carga_afluente
        s.mostrar_pileta()
        e.Tiempo_simulado=e.Tiempo_residencia if reset else 0.0
        for k in ['Tiempo_anterior_maestro','Tiempo_anterior_esclavo','Error_anterior_maestro','Error_anterior_esclavo','Integral_maestro','Integral_esclavo','Delta_carga']:
            e[k]=0.0
    # --- analizador y controladores
    def analizador(s):
        Tc=s.n('Tiempo_muestreo_analizador')+s.n('Tiempo_analisis_analizador')
        mn=s.n('Minimo_pH_analizador'); mx=f32(s.n('Maximo_pH_analizador'))
        D=s.n('Deriva_analizador'); N=s.n('Nivel_ruido_analizador')
        r1=s.g.aleatorio(); p=s.e.pH_efluente*(1+(r1-0.5)*N/100)
        r2=s.g.aleatorio(); p=p*(1+(r2-0.5)*D/100)
        p=redondear(p,2)
        if Tc!=0:
            ratio=s.e.Tiempo_simulado/Tc
            if abs(ratio-trunc(ratio))>0.5: return
        s.w('ph_analisis',p)
        if mx-mn!=0: s.w('PV_salida_analizador',100*(p-mn)/(mx-mn))
    def control_ph(s):
        e=s.e; t=e.Tiempo_simulado
        if s.maestro=='manual': e.Integral_maestro=0.0
        s.c['PV_al_controlador_maestro']=s.c['PV_salida_analizador']
        mn=s.n('Minimo_pH_analizador'); mx=s.n('Maximo_pH_analizador')
        sp=(s.n('SP_pH_efluente')-mn)*100/(mx-mn)
        Kc=s.n('Ganancia_control_maestro'); TI=s.n('TI_control_maestro'); TD=s.n('TD_control_maestro')
        if s.maestro=='manual': s.c['SP_pH_efluente']=s.c['ph_analisis']
        e.Error_maestro=sp-s.n('PV_al_controlador_maestro')
        if 0<e.OP_maestro<100:
            e.Integral_maestro=e.Integral_maestro+(t-e.Tiempo_anterior_maestro)*e.Error_maestro/(TI*60)
        e.OP_maestro=e.Bias_maestro+Kc*(e.Error_maestro+e.Integral_maestro+(e.Error_maestro-e.Error_anterior_maestro)*TD*60/(t-e.Tiempo_anterior_maestro))
        e.OP_maestro=truncar(e.OP_maestro,2)
        if e.OP_maestro<0: e.OP_maestro=s.g.aleatorio()-0.5
        if e.OP_maestro>100: e.OP_maestro=100.5-s.g.aleatorio()
        e.Tiempo_anterior_maestro=t; e.Error_anterior_maestro=e.Error_maestro
        if s.maestro=='manual':
            a=s.n('Minimo_flujo_neutralizante'); b=s.n('Maximo_flujo_neutralizante')
            x=(s.n('SP_flujo_en_esclavo')-a)*100/(b-a); s.w('OP_del_controlador_maestro',x); e.Bias_maestro=x
            return
        s.w('OP_del_controlador_maestro',e.OP_maestro)
        a=s.n('Minimo_flujo_neutralizante'); b=s.n('Maximo_flujo_neutralizante')
        s.w('SP_flujo_en_esclavo',s.n('OP_del_controlador_maestro')/100*(b-a)+a)
    def control_flujo(s):
        e=s.e; t=e.Tiempo_simulado
        if s.esclavo=='manual':
            s.maestro='manual'; s.c['SP_flujo_en_esclavo']=s.c['PV_flujo_neutralizante']
            e.Bias_esclavo=f32(s.n('OP_controlador_esclavo')); e.Integral_esclavo=0.0; return
        s.maestro='manual' if s.esclavo=='auto' else 'auto'
        a=s.n('Minimo_flujo_neutralizante'); b=s.n('Maximo_flujo_neutralizante')
        sp=(s.n('SP_flujo_en_esclavo')-a)*100/(b-a)
        Kc=s.n('Ganancia_control_esclavo'); TI=s.n('TI_control_esclavo'); TD=s.n('TD_control_esclavo')
        pv=(s.n('PV_flujo_neutralizante')-a)*100/(b-a)
        e.Error_esclavo=sp-pv
        if 0<e.OP_esclavo<100:
            e.Integral_esclavo=e.Integral_esclavo+(t-e.Tiempo_anterior_esclavo)*e.Error_esclavo/(TI*60)
        e.OP_esclavo=e.Bias_esclavo+Kc*(e.Error_esclavo+e.Integral_esclavo+(e.Error_esclavo-e.Error_anterior_esclavo)*TD*60/(t-e.Tiempo_anterior_esclavo))
        e.OP_esclavo=truncar(e.OP_esclavo,2)
        if e.OP_esclavo<0: e.OP_esclavo=s.g.aleatorio()-0.5
        if e.OP_esclavo>100: e.OP_esclavo=100.5-s.g.aleatorio()
        e.Tiempo_anterior_esclavo=t; e.Error_anterior_esclavo=e.Error_esclavo
        s.w('OP_controlador_esclavo',e.OP_esclavo)
    def grafico(s):
        e=s.e; X=f32(8775*e.Tiempo_simulado/e.Tiempo_limite)
        ymax=s.n('Maximo_pH_analizador'); ymin=s.n('Minimo_pH_analizador'); fmax=s.n('Maximo_flujo_neutralizante')
        s.puntos=[(X,f32((ymax-e.pH_efluente)*(1215/(ymax-ymin))),255),
                  (X,f32((fmax-e.Flujo_neutralizante)*(1215/fmax)),0xFF0000),
                  (X,f32((1215/(ymax-ymin))*(ymax-s.n('SP_pH_efluente'))),0),
                  (X,f32((fmax-s.n('SP_flujo_en_esclavo'))*(1215/fmax)),0xFF00FF)]
    def tic_proceso(s):
        e=s.e
        if e.Tiempo_simulado>e.Tiempo_limite: s.timer1=0; s.timer2=0
        e.Tiempo_simulado=e.Tiempo_simulado+e.Paso_integracion
        s.paso_pileta()
        s.w('Tiempo_corrida',e.Tiempo_simulado); s.w('ph_proceso',e.pH_efluente)
        s.analizador(); s.control_ph(); s.control_flujo(); s.grafico()
